// TCF_PreviewXE: the second generation's report preview window, the twin of TF_Preview.
#pragma once

#include "framework/windows/PreviewWindow.h"

namespace zelta::windows {

class TCF_PreviewXE : public PreviewWindow
{
    Q_OBJECT
public:
    explicit TCF_PreviewXE(QWidget *owner = nullptr);
};

} // namespace zelta::windows
