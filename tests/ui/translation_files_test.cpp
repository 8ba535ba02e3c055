// The Qt Linguist files as a translator leaves them: every translation keeps
// the placeholders of its source and marks an access key where the source
// does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct Message {
  QString context;
  QString source;
  QStringList translations;  // one for each plural form
  bool plural = false;
};

std::vector<Message> MessagesOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  bool plural = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      messages.push_back({context, {}, {}, plural});
    } else if (xml.name() == QLatin1String("source")) {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("numerusform") ||
               (xml.name() == QLatin1String("translation") && !plural)) {
      // A plural message's forms are the children of its translation.
      messages.back().translations << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
  QStringList found;
  for (const auto& match : placeholder.globalMatch(text)) found << match.captured(0);
  found.sort();
  found.removeDuplicates();
  return found;
}

// "&" before a character other than "&" marks an access key; "&&" is an "&".
int AccessKeys(QString text) {
  text.replace(QLatin1String("&&"), QString());
  return static_cast<int>(text.count(QLatin1Char('&')));
}

TEST(TranslationFiles, KeepThePlaceholdersAndAccessKeysOfTheirSources) {
  const QDir folder(QStringLiteral(FERROVANE_TRANSLATIONS_DIR));
  if (!folder.exists()) GTEST_SKIP() << "the source tree is not here";
  const QStringList files = folder.entryList({QStringLiteral("ferrovane_*.ts")});
  ASSERT_GE(files.size(), 6);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const auto messages = MessagesOf(folder.filePath(name));
    ASSERT_FALSE(messages.empty());
    for (const Message& message : messages) {
      const QString where = message.context + QStringLiteral(": ") + message.source;
      ASSERT_FALSE(message.translations.isEmpty()) << where.toStdString();
      const QStringList wanted = Placeholders(message.source);
      for (const QString& translation : message.translations) {
        EXPECT_FALSE(translation.isEmpty()) << where.toStdString();
        QStringList kept = Placeholders(translation);
        // A plural form may leave the count unsaid ("a warning"), or say it
        // where English does not.
        QStringList wantedHere = wanted;
        for (QStringList* list : {&kept, &wantedHere})
          if (message.plural && !list->contains(QStringLiteral("%Ln")))
            *list << QStringLiteral("%Ln");
        kept.sort();
        wantedHere.sort();
        EXPECT_EQ(kept, wantedHere) << where.toStdString() << " -> " << translation.toStdString();
        EXPECT_EQ(AccessKeys(translation), AccessKeys(message.source))
            << where.toStdString() << " -> " << translation.toStdString();
      }
    }
  }
}

}  // namespace
