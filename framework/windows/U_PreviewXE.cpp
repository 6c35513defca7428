/*
 * Builds the window by passing its name to the base.
 */
#include "framework/windows/U_PreviewXE.h"

namespace zelta::windows {

TCF_PreviewXE::TCF_PreviewXE(QWidget *owner) : PreviewWindow(owner, QStringLiteral("CF_PreviewXE")) {}

} // namespace zelta::windows
