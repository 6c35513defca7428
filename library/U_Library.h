// The library's start-up, the take-over of the host's database session, and the release of what
// start-up created. The C exports (Exports.cpp) call these.
#pragma once

#include <QString>

namespace zelta::db {
class Session;
}

namespace zelta::library {

// The start-up block, run once when the host loads the library: builds the bank-slip JSON maps, then
// creates the start-up objects in order. The windows among them need the host's application object
// (QApplication) to exist; without it nothing is created and DBSync reports why. When creating one
// fails, start-up stops there and throws; the objects created before it exist and LibExit frees them.
void InicializaBiblioteca();

// Takes over the host's open session: installs the error window as the application's exception
// handler, attaches Database1 ("Data_Base") to the session without logging in, replaces its parameters
// with the session rows and sets the language. A null session is refused: the library never logs in
// with credentials of its own.
void DBSync(db::Session *hostDatabase);

// Reads the session rows ("*BDE*" names, in N_VALUE order) as "name=value" lines, each followed by a
// line break, and deletes them.
QString LeParametrosSessao();

// Removes the exception handler, then frees the start-up objects in order and clears their variables.
void LibExit();

// When the library is unloaded: what LibExit has not freed is freed, while the application still exists.
void FinalizaBiblioteca();

// What the library holds of the session: whether Database1 is attached, the language, the parameters
// (the password hidden), and the user, company and server date read through the session.
QString sessionReport();

} // namespace zelta::library
