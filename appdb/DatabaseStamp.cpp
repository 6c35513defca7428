#include "appdb/DatabaseStamp.h"

#include "appdb/AppServer.h"
#include "appdb/Scripts.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace zelta::appdb {
namespace {

// Bump by hand whenever the code that fills a new database changes what it writes: the order
// generator (OrderSetGenerator.cpp) and the demo's logos and logins (Demo.cpp). The scripts and the
// triggers are fingerprinted by their text and need no bump.
constexpr int GeneratedDataVersion = 2;

QString computeStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&hash](const QString &text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\0", 1)); // keeps "ab" + "c" apart from "a" + "bc"
    };
    for (const QString &script : schemaScripts() + QStringList{sequenceScript()} + demoScripts())
        add(scriptText(script));
    for (const Trigger &trigger : serverTriggers())
        add(triggerSource(trigger));
    add(QString::number(GeneratedDataVersion));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString databaseStamp()
{
    static const QString stamp = computeStamp();
    return stamp;
}

void stampDatabase(db::Session &session)
{
    session.execute(QStringLiteral("INSERT INTO ZELTA.SERVIDOR_CARIMBO (CARIMBO) VALUES (:CARIMBO)"),
                    {{QStringLiteral("CARIMBO"), databaseStamp()}});
}

bool isCurrentDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    try {
        auto session = db::Session::open(path);
        return session
                   ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.SERVIDOR_CARIMBO WHERE CARIMBO = :CARIMBO"),
                                 {{QStringLiteral("CARIMBO"), databaseStamp()}})
                   .toInteger() > 0;
    } catch (const db::DatabaseError &) {
        // No stamp table (made before stamps), or not a database at all.
        return false;
    }
}

} // namespace zelta::appdb
