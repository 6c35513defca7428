// libzelta.so loaded as the host loads it (dlopen), with its exports resolved by name.
#pragma once

#include <QString>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vector>

namespace zelta::test {

// Opens the shared library for the lifetime of one object and forwards every wrapper call through
// a function pointer looked up once in the constructor. A missing library or export is recorded as
// a test failure, but construction goes on and the pointer stays null, so a wrapper may be called
// only when its export was found. The destructor closes the library without calling LibExit; a
// test that wants that call makes it itself.
class LoadedLibrary
{
public:
    LoadedLibrary()
    {
        m_handle = dlopen(ZELTA_BIN_DIR "/libzelta.so", RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            ADD_FAILURE() << dlerror();
        m_dbSync = resolve<void (*)(void *, void *, void *)>("DBSync");
        m_libExit = resolve<void (*)()>("LibExit");
        m_report = resolve<int (*)(char *, int)>("ZeltaSessionReport");
        m_lastError = resolve<int (*)(char *, int)>("ZeltaLastError");
        m_setClock = resolve<int (*)(const char *)>("ZeltaSetWorkstationClock");
        m_demoListing = resolve<int (*)(void *, const char *)>("ZeltaDemoListing");
    }
    ~LoadedLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // A copy would hold the same handle and close it a second time.
    LoadedLibrary(const LoadedLibrary &) = delete;
    LoadedLibrary &operator=(const LoadedLibrary &) = delete;

    void dbSync(void *hostDatabase) { m_dbSync(nullptr, hostDatabase, nullptr); }
    void libExit() { m_libExit(); }
    QString report() { return text(m_report); }
    QString lastError() { return text(m_lastError); }
    int setWorkstationClock(const char *dateTime) { return m_setClock(dateTime); }
    int demoListing(void *clientList, const char *pdfPath) { return m_demoListing(clientList, pdfPath); }

    // The parameter lines of the session report.
    QStringList parameters()
    {
        QStringList lines;
        bool inside = false;
        for (const QString &line : report().split(u'\n')) {
            // The block runs from the heading to the first line that is not indented by two
            // spaces, so "  LANGUAGE=2" yields "LANGUAGE=2" and the next heading ends the list.
            if (line == QLatin1String("parameters:"))
                inside = true;
            else if (inside && line.startsWith(QLatin1String("  ")))
                lines << line.mid(2);
            else
                inside = false;
        }
        return lines;
    }

private:
    template<typename Fn> Fn resolve(const char *name)
    {
        void *address = m_handle ? dlsym(m_handle, name) : nullptr;
        if (!address)
            ADD_FAILURE() << "export " << name << " not found";
        return reinterpret_cast<Fn>(address);
    }

    static QString text(int (*call)(char *, int))
    {
        // The first call asks for the length alone. It is taken not to count the terminator, so a
        // length of 5 needs a buffer of 6.
        const int length = call(nullptr, 0);
        std::vector<char> buffer(size_t(length) + 1);
        call(buffer.data(), int(buffer.size()));
        return QString::fromUtf8(buffer.data());
    }

    void *m_handle = nullptr;
    void (*m_dbSync)(void *, void *, void *) = nullptr;
    void (*m_libExit)() = nullptr;
    int (*m_report)(char *, int) = nullptr;
    int (*m_lastError)(char *, int) = nullptr;
    int (*m_setClock)(const char *) = nullptr;
    int (*m_demoListing)(void *, const char *) = nullptr;
};

} // namespace zelta::test
