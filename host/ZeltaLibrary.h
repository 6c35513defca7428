// libzelta.so as the host sees it: loaded with dlopen, exports resolved by name.
#pragma once

#include <QString>

#include <stdexcept>

namespace zelta::host {

class LibraryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ZeltaLibrary
{
public:
    // Loads the library at `path`; throws LibraryError with dlopen's reason when it cannot.
    explicit ZeltaLibrary(const QString &path);
    ~ZeltaLibrary();
    ZeltaLibrary(const ZeltaLibrary &) = delete;
    ZeltaLibrary &operator=(const ZeltaLibrary &) = delete;

    // The library beside the running executable.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // The address of an export, or nullptr when the library lacks it.
    void *find(const char *name) const;

    // The export as a function pointer; throws LibraryError naming the missing export.
    template<typename Fn> Fn resolve(const char *name) const
    {
        void *address = find(name);
        if (!address)
            throw LibraryError("export " + std::string(name) + " not found in " + m_path.toStdString());
        return reinterpret_cast<Fn>(address);
    }

private:
    QString m_path;
    void *m_handle = nullptr;
};

} // namespace zelta::host
