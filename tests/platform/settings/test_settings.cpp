// INI files and the per-user registry stand-in.
#include "platform/settings/IniFile.h"
#include "platform/settings/UserRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelta::settings;

namespace {

// Runs IniFile and UserRegistry on real files in temporary folders. The INI tests lay down exact
// bytes with writeFile, then either query the object or change it and compare the resulting file
// byte for byte. The main registry test writes through one object and reads through a second one
// on the same path, so only what reached the disk counts. Failures are expected as false, empty or
// default results, not as exceptions.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(IniFile, ReadsRawValuesWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ABRE.INI"));
    // The blanks around "=" and after WINWORD.EXE must be trimmed, while the quotes around the
    // next value are removed and protect the blanks inside them.
    writeFile(path, "; editor settings\r\n[Editor]\r\nWinWord = C:\\Arquivos de programas\\Office\\WINWORD.EXE \r\n"
                    "Quoted=\"  com espacos  \"\r\nList=a, b; c\r\nNumber= 42\r\nHex=0x1F\r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("editor"), QStringLiteral("WINWORD")),
              QStringLiteral("C:\\Arquivos de programas\\Office\\WINWORD.EXE"));
    EXPECT_EQ(ini.readString(QStringLiteral("Editor"), QStringLiteral("Quoted")), QStringLiteral("  com espacos  "));
    // A semicolon inside a value does not start a comment, so the text after it stays.
    EXPECT_EQ(ini.readString(QStringLiteral("Editor"), QStringLiteral("List")), QStringLiteral("a, b; c"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Editor"), QStringLiteral("Number")), 42);
    // The 0x prefix is read as hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Editor"), QStringLiteral("Hex")), 31);
    // The key exists but its text is no number, and that gives the caller's default just as a
    // missing key would.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Editor"), QStringLiteral("List"), -1), -1);
    EXPECT_EQ(ini.readString(QStringLiteral("Editor"), QStringLiteral("Missing"), QStringLiteral("x")),
              QStringLiteral("x"));
    // WinWord exists only under Editor; a lookup in another section must not find it there.
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("WinWord")), QString());
    EXPECT_EQ(ini.keys(QStringLiteral("Editor")).size(), 5);
}

TEST(IniFile, WritesInPlaceAndKeepsWhatItDoesNotTouch)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ABRE.INI"));
    writeFile(path, "; comentario\n[Editor]\nWinWord=velho\n\n[Outro]\nChave=1\n");
    IniFile ini(path);
    // The section is matched without regard to case and its header stays as it was, but the
    // replaced line takes the caller's spelling: WinWord becomes winword.
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("EDITOR"), QStringLiteral("winword"), QStringLiteral("/usr/bin/lowriter")));
    // A new key goes after the last key of its section and before the blank line, so the gap in
    // front of [Outro] survives.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Editor"), QStringLiteral("Novo"), QStringLiteral("2")));
    // An unknown section is appended at the end of the file, with a blank line before it.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Terceiro"), QStringLiteral("A"), QStringLiteral("b")));
    EXPECT_EQ(readFile(path),
              QByteArray("; comentario\n[Editor]\nwinword=/usr/bin/lowriter\nNovo=2\n\n[Outro]\nChave=1\n"
                         "\n[Terceiro]\nA=b\n"));
    ASSERT_TRUE(ini.eraseSection(QStringLiteral("outro")));
    ASSERT_TRUE(ini.deleteKey(QStringLiteral("Editor"), QStringLiteral("NOVO")));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Editor"), QStringLiteral("Terceiro")}));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Editor"), QStringLiteral("Novo")));
    // A line break cannot be stored in an INI file.
    EXPECT_FALSE(ini.writeString(QStringLiteral("Editor"), QStringLiteral("X"), QStringLiteral("a\nb")));
}

TEST(IniFile, AFileThatCannotBeWrittenIsLeftAsItWas)
{
    QTemporaryDir dir;
    // A regular file used as a folder makes the write fail even for root, which permission bits
    // would not do.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "not a folder");
    IniFile ini(blocker + QStringLiteral("/ABRE.INI")); // its folder is a file
    EXPECT_FALSE(ini.writeString(QStringLiteral("Editor"), QStringLiteral("WinWord"), QStringLiteral("x")));
    // The refused value must not be readable from the object either, or memory and disk would
    // disagree.
    EXPECT_EQ(ini.readString(QStringLiteral("Editor"), QStringLiteral("WinWord")), QString());
}

TEST(UserRegistry, KeepsValuesExactlyIncludingTheirQuotes)
{
    QTemporaryDir dir;
    // The zelta folder does not exist yet, so the registry has to create it before its file can be
    // written.
    const QString path = dir.filePath(QStringLiteral("zelta/preferencias.ini"));
    const QString key = QStringLiteral("\\Software\\Morvanta\\Preferencias\\OrdemVendaExportacao");
    {
        // This object ends with its block, so the second registry depends on the file alone.
        UserRegistry registry(path);
        // With false, only an existing key opens; the fresh store has none, so the call fails
        // until true allows creation.
        EXPECT_FALSE(registry.openKey(key, false));
        ASSERT_TRUE(registry.openKey(key, true));
        EXPECT_FALSE(registry.valueExists(QStringLiteral("localizadorPrincipal")));
        // A missing value reads as empty text, so only valueExists tells it from a stored empty
        // one.
        EXPECT_EQ(registry.readString(QStringLiteral("localizadorPrincipal")), QString());
        ASSERT_TRUE(registry.writeString(QStringLiteral("localizadorPrincipal"), QStringLiteral("\"INVOICE\"")));
        // Outer blanks and an equals sign inside the value would be lost or misread if it were
        // stored raw as an INI line.
        ASSERT_TRUE(registry.writeString(QStringLiteral("comEspacos"), QStringLiteral(" a = b ")));
    }
    UserRegistry registry(path);
    // Neither case nor the trailing backslash matters, and no key needs to be open for this check.
    EXPECT_TRUE(registry.keyExists(QStringLiteral("\\software\\morvanta\\preferencias\\ordemvendaexportacao\\")));
    // Only the deeper key was created explicitly, yet its parent must open as well.
    ASSERT_TRUE(registry.openKey(QStringLiteral("\\Software\\Morvanta\\Preferencias"), false));
    // A key without a leading backslash is relative to the open one.
    ASSERT_TRUE(registry.openKey(QStringLiteral("OrdemVendaExportacao"), false));
    EXPECT_EQ(registry.readString(QStringLiteral("LOCALIZADORPRINCIPAL")), QStringLiteral("\"INVOICE\""));
    EXPECT_EQ(registry.readString(QStringLiteral("comEspacos")), QStringLiteral(" a = b "));
    // Seven letters plus the two quotes make 9, so the quotes are part of the value.
    EXPECT_EQ(registry.readString(QStringLiteral("localizadorPrincipal")).size(), 9);
}

TEST(UserRegistry, FailuresAreReportedNotThrown)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "x");
    UserRegistry registry(blocker + QStringLiteral("/preferencias.ini"));
    EXPECT_FALSE(registry.openKey(QStringLiteral("\\Software\\Morvanta\\Preferencias\\X"), true));
    EXPECT_FALSE(registry.writeString(QStringLiteral("valor"), QStringLiteral("1"))); // no key open
}

TEST(UserRegistry, DefaultFileLivesInTheUsersConfigurationFolder)
{
    // Only the tail is compared, because the folder before it depends on the user and platform.
    EXPECT_TRUE(UserRegistry::defaultFilePath().endsWith(QStringLiteral("/zelta/preferencias.ini")));
}
