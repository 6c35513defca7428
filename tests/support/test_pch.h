// Headers every test includes, precompiled once and shared by all test executables.
#pragma once
#ifdef __cplusplus
#include "cmake/qt_pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
