// A frame file that reaches into an area: the include check refuses it.
#include "exportorders/invoices/Invoice.h"
