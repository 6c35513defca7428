// The demo tour's e-mail step: on a copy of the database, demo order 1's documents e-mailed from its
// generation window through the local SMTP receiver, as examples/documents-mail.play walks them.
#pragma once

namespace zelta::host {

struct HostContext;

// Says where the filled documents and the received messages were kept, beside the database; a receiver
// that cannot start skips the step with why, in one line.
int runMailWalk(HostContext &context);

} // namespace zelta::host
