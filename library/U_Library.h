// The library's start-up, the take-over of the host's database session, and the release of what
// start-up created. The C exports (Exports.cpp) call these.
#pragma once

#include <QString>

namespace zelta::db {
class Session;
}

namespace zelta::exportorders {
class TF_OrdemVendaExportacao;
}

namespace zelta::library {

// The start-up block, run once when the host loads the library: builds the bank-slip JSON maps, wires
// the order subsystems together (installPurchaseOrderWindows), then creates the start-up objects in order. The windows
// among them need the host's application object (QApplication) to exist; without it nothing is created and DBSync
// reports why. When creating one fails, start-up stops there and throws; the objects created before it exist and
// LibExit frees them.
void InicializaBiblioteca();

// Installs the direct purchase windows as the export order's purchase tab opens them
// (windows::setPurchaseOrderWindowsOpener): the one place where the two order subsystems meet.
void installPurchaseOrderWindows();

// Takes over the host's open session: installs the error window as the application's exception
// handler, attaches Database1 ("Data_Base") to the session without logging in, replaces its parameters
// with the session rows and sets the language. A null session is refused: the library never logs in
// with credentials of its own.
void DBSync(db::Session *hostDatabase);

// Reads the session rows ("*BDE*" names, in N_VALUE order) as "name=value" lines, each followed by a
// line break, and deletes them.
QString LeParametrosSessao();

// Shows an export order list window made by the export. Modal: the server's clock is compared with the
// workstation's (prints' workstation clock, which tests replace); more than three hours apart, a warning
// and the window is not shown; either way it is freed and F_OrdemVendaExportacao cleared. Modeless: the
// window is shown and kept (closing it hides it) until LibExit. A failure reading the server's clock
// frees the window and clears the variable before it propagates.
void AbreOrdemVendaExportacao(exportorders::TF_OrdemVendaExportacao *Form, bool Modal);

// Removes the exception handler, frees the modeless export order lists still kept, then frees the
// start-up objects in order and clears their variables.
void LibExit();

// When the library is unloaded: what LibExit has not freed is freed, while the application still exists.
void FinalizaBiblioteca();

// What the library holds of the session: whether Database1 is attached, the language, the parameters
// (the password hidden), and the user, company and server date read through the session.
QString sessionReport();

} // namespace zelta::library
