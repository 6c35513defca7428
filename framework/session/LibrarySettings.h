// The library's own settings: the secrets its connections send when they log in by themselves (the
// password of the database role, the offline point-of-sale user's password). None of them lives in
// the code: they come from the environment or from a settings file that only its owner may read.
#pragma once

#include <QString>

namespace zelta {

struct LibrarySettings
{
    QString rolePassword;    // SET ROLE ZELTA_USER IDENTIFIED BY ...
    QString offlinePassword; // of the offline point-of-sale user
    // Section [mail]: the key that seals remembered mail passwords (base64 of 32 bytes; ZELTA_MAIL_KEY)
    // and the certificates the mail client trusts (ZELTA_MAIL_CA_FILE; empty: the system's).
    QString mailPasswordKey;
    QString mailCaFile;

    // The INI file named by ZELTA_SETTINGS, else "zelta/zelta.ini" in the user's configuration folder
    // (section [database]: role_password, offline_password), when it exists; ZELTA_ROLE_PASSWORD and
    // ZELTA_OFFLINE_PASSWORD override it. A file that others may read or write is refused.
    static LibrarySettings load();
    static QString defaultFilePath();

    // The role password, or an error that says where to set it.
    QString requireRolePassword() const;
    // Where the mail key is set, for the message shown when it is missing.
    static QString mailKeyPlace();
};

} // namespace zelta
