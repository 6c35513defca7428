// TF_Preview: the first generation's report preview window.
#pragma once

#include "framework/windows/PreviewWindow.h"

namespace zelta::windows {

class TF_Preview : public PreviewWindow
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *owner = nullptr);
};

} // namespace zelta::windows
