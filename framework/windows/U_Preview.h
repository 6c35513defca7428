// TF_Preview: the first generation's report preview window, declared with its twin in PreviewWindow.h.
#pragma once

#include "framework/windows/PreviewWindow.h"
