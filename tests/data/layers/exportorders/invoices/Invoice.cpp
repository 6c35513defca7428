// An area file that builds on the frame and opens another area's window: the include check takes it.
#include "exportorders/orders/Frame.h"
#include "exportorders/containers/Container.h"
#include "platform/widgets/Grid.h"
