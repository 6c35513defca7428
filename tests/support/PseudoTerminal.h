// The tests' serial device: a pseudo-terminal pair (see platform/serial/PseudoTerminal.h).
#pragma once

#include "platform/serial/PseudoTerminal.h"

namespace zelta::testing {

using PseudoTerminal = serial::PseudoTerminal;

} // namespace zelta::testing
