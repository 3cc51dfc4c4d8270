#include "i18n/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Where the built-in catalogues live (tolvane_de.qm, ...).
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("tolvane");

// Qt's own catalogue: where Qt was installed (Debian: qt6-translations-l10n), else beside the
// program (the Windows installer puts them there).
bool loadQtCatalogue(QTranslator& translator, const QLocale& locale)
{
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

bool isCatalogueFile(const QString& requested)
{
    return requested.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive) ||
           requested.contains(QLatin1Char('/'));
}

void installTranslator(std::unique_ptr<QTranslator> translator)
{
    // The application keeps the catalogue for the rest of the run.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

namespace Language {

QString requestedOnCommandLine(const QStringList& arguments)
{
    QStringList copy = arguments;
    return takeFromCommandLine(copy);
}

QString takeFromCommandLine(QStringList& arguments)
{
    const QString option = QStringLiteral("--") + QLatin1String(OptionName);
    const QString withValue = option + QLatin1Char('=');
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--"))
            break;
        if (arguments.at(i).startsWith(withValue)) {
            value = arguments.takeAt(i).mid(withValue.size());
            --i;
        } else if (arguments.at(i) == option && i + 1 < arguments.size()) {
            value = arguments.at(i + 1);
            arguments.remove(i, 2);
            --i;
        }
    }
    return value;
}

QString install(const QString& requested)
{
    QString wanted = requested;
    if (wanted.isEmpty())
        wanted = qEnvironmentVariable(EnvironmentVariable);
    auto own = std::make_unique<QTranslator>();
    bool loaded = false;
    QLocale locale = QLocale::system();
    if (wanted.isEmpty()) {
        // Follows the order of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; on Windows
        // the display language).
        loaded = own->load(locale, CatalogueName, QStringLiteral("_"), CatalogueFolder);
    } else if (isCatalogueFile(wanted)) {
        loaded = own->load(QFileInfo(wanted).absoluteFilePath());
    } else {
        locale = QLocale(wanted);
        // English is the source language: it needs no catalogue.
        loaded = locale.language() == QLocale::English ||
                 own->load(locale, CatalogueName, QStringLiteral("_"), CatalogueFolder);
        if (locale.language() == QLocale::English)
            return QString();
    }
    if (!loaded) {
        if (wanted.isEmpty())
            return QString();
        // Said in English: no catalogue of the language asked for is loaded.
        return QStringLiteral("no catalogue for the language \"%1\"; English is used (available: %2)")
            .arg(wanted, (QStringList{QStringLiteral("en")} + shipped()).join(QStringLiteral(", ")));
    }
    // Qt's own texts in the language of the catalogue found (the system may list several languages).
    if (!own->language().isEmpty())
        locale = QLocale(own->language());
    auto qt = std::make_unique<QTranslator>();
    if (loadQtCatalogue(*qt, locale))
        installTranslator(std::move(qt));
    installTranslator(std::move(own));
    return QString();
}

QStringList shipped()
{
    QStringList languages;
    const QStringList files = QDir(CatalogueFolder).entryList({CatalogueName + QStringLiteral("_*.qm")});
    for (const QString& file : files)
        languages << file.mid(CatalogueName.size() + 1).chopped(3);
    return languages;
}

} // namespace Language
