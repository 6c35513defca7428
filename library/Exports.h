// The C entry points of libzelta.so, as the host resolves them by name.
//
// No C++ exception crosses into the host (ExportBoundary.h): each export catches what its work throws,
// writes it to standard error ("libzelta: DBSync: ...") and keeps it for ZeltaLastError. Errors that
// windows of the library raise while the user works reach the error window (the application's
// exception handler that DBSync installs) and never an export.
#pragma once

#define ZELTA_EXPORT extern "C" __attribute__((visibility("default")))

// Hands the host's open database session to the library. The second argument is the host's open
// session (a platform db::Session); the first and third are not used. Without a session it fails.
ZELTA_EXPORT void DBSync(void *unused1, void *hostDatabase, void *unused3);

// Frees what the library created at start-up; the host calls it before unloading the library.
ZELTA_EXPORT void LibExit();

// Diagnostics for the host. Each copies a UTF-8 text, cut to whole characters and ended by a NUL, into
// `buffer` (`capacity` bytes; a null buffer or capacity 0 copies nothing) and returns the text's whole
// length in bytes without the NUL.
//
// What the library took over of the session: Database1's state, the language, the session parameters
// with the password hidden, and the user, company and server date read through the session.
ZELTA_EXPORT int ZeltaSessionReport(char *buffer, int capacity);
// The error of the last export call, empty when it succeeded.
ZELTA_EXPORT int ZeltaLastError(char *buffer, int capacity);

// For print fixtures only: fixes "today" of the library (the workstation clock its prints read) at
// `dateTime`, "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" in UTF-8; null or empty gives the real clock back.
// Nothing else sets it. Returns 0, or -1 for a text that is no such date (the last error says so).
ZELTA_EXPORT int ZeltaSetWorkstationClock(const char *dateTime);

// Demo windows for the host's demo commands (host/demo), on the session that DBSync took over; they
// live in the library so that the host process holds one framework, the library's.
//
// The demo client list F_Clientes (a QWidget), created but not shown. The caller owns it and deletes it
// before LibExit. Null when it cannot be made (the last error says why).
// The export order list: the first argument is not used; a non-zero `modal` shows it modally (after the
// clock check), else it stays open, hidden when closed, until LibExit.
ZELTA_EXPORT void Ex_F_OrdemVendaExportacao(void *unused, int modal);
// Prints the order confirmation of export order `order` of the session's company into the PDF file
// `pdfPath` (UTF-8), in `layout` "A" (A4) or "B" (letter), or the configuration's when null or empty.
// Returns the number of pages, or -1 (the last error says why). Without `pdfPath` (null) it shows the
// confirmation in the preview window, modally, and returns 0.
ZELTA_EXPORT int ZeltaOrderPrint(long long order, const char *layout, const char *pdfPath);
// The same confirmation followed by the technical sheets of the order's products in the export layout, as
// the print window prints them with "Imprimir Ficha Técnica dos Produtos": into one PDF file (returns the
// pages) or, without `pdfPath`, in preview windows one after the other (returns 0); -1 on failure.
ZELTA_EXPORT int ZeltaOrderPrintWithTechSheets(long long order, const char *layout, const char *pdfPath);
// The technical sheet of the product with code `productCode` in `layout` ("C", "E", "F", "P" or "I"; "C"
// when null or empty), written through the sheet window's PDF step and copied into `pdfPath` (returns
// 1), or, without `pdfPath`, shown in the preview window (returns 0); -1 on failure.
ZELTA_EXPORT int ZeltaTechSheet(long long productCode, const char *layout, const char *pdfPath);
// The exchange-contract movement list in list mode (a QWidget), created but not shown: showing it lists the
// session company's movements of the last 30 days. The caller owns it and deletes it before LibExit. Null
// when it cannot be made (the last error says why).
ZELTA_EXPORT void *ZeltaMovimentoContratoCambio();

ZELTA_EXPORT void *ZeltaDemoClientList();
// Prints the grid of a client list made by ZeltaDemoClientList as a listing into the PDF file `pdfPath`
// (UTF-8). Returns the number of pages, or -1 (the last error says why).
ZELTA_EXPORT int ZeltaDemoListing(void *clientList, const char *pdfPath);

// The direct purchase order list, created as the export order's purchase tab creates it: its login
// constructor logs the second-generation connection in with the session that DBSync took over. An export
// order id above 0 lists that order's purchase orders (origin 'O', preselecting `company`), else the
// session company's orders of the last 30 days. Created but not shown; the caller owns it and deletes it
// before LibExit. Null when it cannot be made (the last error says why).
ZELTA_EXPORT void *ZeltaPurchaseOrderList(double exportOrder, int company);
