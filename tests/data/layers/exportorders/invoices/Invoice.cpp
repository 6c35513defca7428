// An area file that builds on the frame and opens another area's window: the include check takes it.
#include "exportorders/containers/Container.h"
#include "exportorders/orders/Frame.h"
#include "platform/widgets/Grid.h"
