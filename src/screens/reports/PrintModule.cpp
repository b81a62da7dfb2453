/*
 * Finds, opens and keeps the library that does the printing. The first request for the module
 * tries the candidate paths in order and stores the outcome; later requests get the same answer,
 * as a pointer that may be null or as a reference with an exception on failure.
 */
#include "screens/reports/PrintModule.h"

#include "platform/LoadedLibrary.h"
#include "platform/TextError.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <dlfcn.h>

namespace PrintModuleUnit {

// The first load's outcome, kept for the life of the process.
const TPrintModuleLoad& Loaded()
{
    // A failure is kept as well: a library put in place later is not noticed until the program
    // restarts.
    static const TPrintModuleLoad load = [] {
        TPrintModuleLoad loaded;
        const QStringList paths = PrintModulePaths();
        for (const QString& path : paths) {
            // A missing file leaves no error, so a file that exists but cannot be loaded has its
            // reason reported. If several fail, the last reason remains.
            if (!QFileInfo::exists(path))
                continue;
            loaded = LoadPrintModule(path);
            if (loaded.Module)
                return loaded;
        }
        if (loaded.Error.isEmpty())
            loaded.Error = QStringLiteral("%1 is in none of %2")
                               .arg(QString::fromUtf8(QARN_PRINT_MODULE_NAME), paths.join(QStringLiteral(", ")));
        return loaded;
    }();
    return load;
}

} // namespace PrintModuleUnit

TPrintModuleLoad LoadPrintModule(const QString& fileName)
{
    using qarn::platform::LoaderError;
    TPrintModuleLoad load;
    // Clears any older loader error, so that the text read below belongs to this attempt.
    dlerror();
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a printout.
    void* handle = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        load.Error = LoaderError();
        return load;
    }
    decltype(&qarnPrintModule) entry = nullptr;
    if (!qarn::platform::ResolveSymbol(handle, "qarnPrintModule", entry)) {
        // The reason is read before dlclose, which may itself change the loader's error.
        load.Error = LoaderError();
        dlclose(handle);
        return load;
    }
    // A loaded module stays for the life of the process: windows hold its code.
    load.Module = entry();
    return load;
}

QStringList PrintModulePaths()
{
    QStringList paths;
    const QString programDir = QCoreApplication::applicationDirPath();
    if (!programDir.isEmpty())
        paths << QDir::cleanPath(programDir + QLatin1Char('/') + QString::fromUtf8(QARN_PRINT_MODULE_NAME));
    // Added only if it differs from the path beside the program, so the same file is not tried
    // twice.
    const QString built = QString::fromUtf8(QARN_PRINT_MODULE_PATH);
    if (!paths.contains(built))
        paths << built;
    return paths;
}

const TPrintModule* LoadedPrintModule()
{
    return PrintModuleUnit::Loaded().Module;
}

const TPrintModule& PrintModule()
{
    const TPrintModuleLoad& load = PrintModuleUnit::Loaded();
    if (!load.Module)
        throw ETextError(QObject::tr("Printing is not available: the print support library could not be loaded (%1).")
                             .arg(load.Error));
    return *load.Module;
}
