#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ferrovane::ui {

namespace {

// Where the program keeps its translations, and, in the Windows build,
// Qt's.
constexpr char kOwnTranslations[] = ":/ferrovane/i18n";
constexpr char kBuiltInQtTranslations[] = ":/ferrovane/i18n/qt";

struct Installed {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// Qt's own translation of the language: the system's copy (Debian's
// qt6-translations-l10n), or the one built into the program.
std::unique_ptr<QTranslator> QtTranslation(const QLocale& language) {
  auto translator = std::make_unique<QTranslator>();
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QString::fromLatin1(kBuiltInQtTranslations)}) {
    if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
      return translator;
  }
  return nullptr;
}

}  // namespace

void UseLanguageOf(const QLocale& locale) {
  Installed& installed = Current();
  Remove(installed.own);
  Remove(installed.qt);

  auto own = std::make_unique<QTranslator>();
  const QString folder = QString::fromLatin1(kOwnTranslations);
  // English comes first where the locale lists it first; its file holds
  // only the plural forms of the source texts.
  if (!own->load(locale, QStringLiteral("ferrovane"), QStringLiteral("_"), folder))
    (void)own->load(QStringLiteral("ferrovane_en"), folder);
  const QLocale language(own->language());
  if (own->language().isEmpty() || language.language() == QLocale::English) {
    // The English texts' numbers as they always were: plain digits, a
    // point. (Qt's file dialogs write their dates by the system's locale
    // whatever the default.)
    QLocale::setDefault(QLocale::c());
  } else {
    // The user's own conventions where they are of that language (de_AT),
    // that language's otherwise.
    QLocale::setDefault(locale.language() == language.language() ? locale : language);
    installed.qt = QtTranslation(language);
    if (installed.qt) QCoreApplication::installTranslator(installed.qt.get());
  }
  if (!own->isEmpty()) {
    QCoreApplication::installTranslator(own.get());
    installed.own = std::move(own);
  }
}

}  // namespace ferrovane::ui
