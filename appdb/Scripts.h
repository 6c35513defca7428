// Oracle scripts shipped as resources under :/appdb (statements separated by lines holding only
// "/"), run statement by statement through a session.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::db {
class Session;
}

namespace zelta::appdb {

// The schema scripts in the order they must run: the server's own tables, one file per schema,
// then the views (which read tables of several schemas) and the indexes.
QStringList schemaScripts();
QString sequenceScript();
// The demo data: the general data set, the shipments of the plant prints, then the export orders.
QStringList demoScripts();

// The text of a script; throws when it cannot be read.
QString scriptText(const QString &resourcePath);

// Runs every statement of the script; a failing statement raises an error naming the script and
// the statement's number.
void runScript(db::Session &session, const QString &resourcePath);

} // namespace zelta::appdb
