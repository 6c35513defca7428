/*
 * Builds the window by passing its name to the shared base.
 */
#include "framework/windows/U_Preview.h"

namespace zelta::windows {

TF_Preview::TF_Preview(QWidget *owner) : PreviewWindow(owner, QStringLiteral("F_Preview")) {}

} // namespace zelta::windows
