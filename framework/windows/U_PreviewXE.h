// TCF_PreviewXE: the second generation's report preview window, declared with its twin in PreviewWindow.h.
#pragma once

#include "framework/windows/PreviewWindow.h"
