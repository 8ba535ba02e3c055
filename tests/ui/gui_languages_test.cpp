// The desktop program in each of its languages: every window's texts are
// the language's, the access keys stay unique and named where they are told,
// and what is written to files is the same bytes as in English.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "gui_fixture.h"
#include "support/sample_footprints.h"
#include "support/sample_netlist.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/footprint_view.h"
#include "ui/forms.h"
#include "ui/translations.h"

namespace ferrovane {
namespace {

using test::Answer;
using test::AnswerFootprint;
using test::ChooseFile;
using test::ChooseFromMenu;
using test::ModalScript;

// The languages the program is translated into, as their locales.
const char* const kLanguages[] = {"de_DE", "fr_FR", "es_ES", "ru_RU", "zh_CN"};

class GuiLanguages : public test::GuiTest {
 protected:
  void TearDown() override {
    GuiTest::TearDown();
    ui::UseLanguageOf(QLocale::c());
  }

  // Starts the windows anew in the locale's language, as the program does
  // when started in that locale.
  static void StartIn(const QLocale& locale) {
    ModalScript::CloseAllModals();
    DestroyForms();
    ui::UseLanguageOf(locale);
    CreateForms();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  }
};

// A message box, its text checked, then closed with Enter as its user
// closes it.
ModalScript::Step CloseBox(std::function<void(const QString& text)> check = nullptr) {
  return [check](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no message box, but " << modal->objectName().toStdString();
    if (check) check(box->text());
    test::PressKey(modal, Qt::Key_Return);
  };
}

// What a user reads or hears of the four windows, by where it stands.
using Texts = QMap<QString, QString>;

void AddWidgetTexts(Texts& texts, QWidget* widget, const QString& where) {
  const auto add = [&](const QString& what, const QString& text) {
    if (!text.isEmpty()) texts.insert(where + QLatin1Char('.') + what, text);
  };
  add(QStringLiteral("name"), widget->accessibleName());
  add(QStringLiteral("description"), widget->accessibleDescription());
  if (widget->isWindow()) add(QStringLiteral("title"), widget->windowTitle());
  if (const auto* label = qobject_cast<QLabel*>(widget)) add(QStringLiteral("text"), label->text());
  if (const auto* button = qobject_cast<QAbstractButton*>(widget))
    add(QStringLiteral("text"), button->text());
  if (const auto* edit = qobject_cast<QTextEdit*>(widget))
    add(QStringLiteral("text"), edit->toPlainText());
  if (const auto* menu = qobject_cast<QMenu*>(widget)) {
    add(QStringLiteral("title"), menu->title());
    for (const QAction* action : menu->actions()) add(action->objectName(), action->text());
  }
}

Texts WindowTexts() {
  Texts texts;
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, AboutBox, Form4}) {
    AddWidgetTexts(texts, window, window->objectName());
    for (QWidget* child : window->findChildren<QWidget*>()) {
      // Qt's own dialogs are told apart below; their insides are Qt's.
      if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
        continue;
      if (auto* dialog = qobject_cast<QFileDialog*>(child)) {
        texts.insert(dialog->objectName() + QStringLiteral(".filters"),
                     dialog->nameFilters().join(QLatin1Char('|')));
        continue;
      }
      if (child->parentWidget() && qobject_cast<QFileDialog*>(child->window())) continue;
      AddWidgetTexts(texts, child, window->objectName() + QLatin1Char('.') + child->objectName());
    }
  }
  return texts;
}

// The texts that may read the same in a translation: names, words that
// some languages share with English ("Menu" in French), and what the
// designed windows hold before the first question.
bool MayStayEnglish(const QString& english) {
  static const QStringList same = {QStringLiteral("OK"), QStringLiteral("Menu"),
                                   QStringLiteral("Label1"), QStringLiteral("ComboBox1"),
                                   QStringLiteral("Ferrovane")};
  return same.contains(english) || english.startsWith(QLatin1String("Version: "));
}

// The name field's label and the two buttons of Qt's own file dialog.
QStringList FileDialogLabels() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList labels;
  for (const auto label : {QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Reject})
    labels << dialog.labelText(label);
  return labels;
}

TEST_F(GuiLanguages, EveryWindowReadsInEachLanguage) {
  const Texts english = WindowTexts();
  const QStringList englishDialog = FileDialogLabels();
  ASSERT_GT(english.size(), 30);
  for (const char* name : kLanguages) {
    SCOPED_TRACE(name);
    StartIn(QLocale(QString::fromLatin1(name)));
    const Texts translated = WindowTexts();
    EXPECT_EQ(translated.keys(), english.keys());
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
      if (MayStayEnglish(text.value())) continue;
      EXPECT_NE(translated.value(text.key()), text.value()) << text.key().toStdString();
    }
    // Qt's own dialogs speak the language too: its file dialog's labels
    // and buttons come from Qt's translations.
    EXPECT_NE(FileDialogLabels(), englishDialog);
  }
}

QString KeyOf(const QString& caption) {
  return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
}

// Each caption of the group has an access key, and no two share one.
void ExpectUniqueKeys(const QStringList& captions, const char* group) {
  QStringList keys;
  for (const QString& caption : captions) {
    const QString key = KeyOf(caption);
    EXPECT_FALSE(key.isEmpty()) << group << ": " << caption.toStdString() << " has no key";
    EXPECT_FALSE(keys.contains(key)) << group << ": " << key.toStdString() << " twice";
    keys << key;
  }
}

QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

TEST_F(GuiLanguages, AccessKeysAreUniqueAndNamedWhereTheyAreTold) {
  for (const char* name : {"C", "de_DE", "fr_FR", "es_ES", "ru_RU", "zh_CN"}) {
    SCOPED_TRACE(name);
    StartIn(QLocale(QString::fromLatin1(name)));
    ExpectUniqueKeys({Form1->File1->title(), Form1->Help1->title()}, "menu bar");
    ExpectUniqueKeys(ActionTexts(Form1->File1), "File menu");
    ExpectUniqueKeys(ActionTexts(Form1->Help1), "Help menu");
    ExpectUniqueKeys({Form2->CheckBox1->text(), Form2->CheckBox2->text()}, "footprint dialog");
    // The caption a question gives the second check box keeps its key.
    EXPECT_EQ(KeyOf(TForm2::tr("&Same for every %1")), KeyOf(Form2->CheckBox2->text()));
    // Tab never reaches the check boxes: their descriptions, and the help
    // text, name the keys.
    for (const QCheckBox* box : {Form2->CheckBox1, Form2->CheckBox2}) {
      const QString key = KeyOf(box->text());
      EXPECT_TRUE(box->accessibleDescription().contains(key)) << key.toStdString();
      EXPECT_TRUE(Form4->RichEdit1->toPlainText().contains(key)) << key.toStdString();
    }
  }
}

// The footprints, the target and the footprint map do not depend on the
// language the questions were asked in.
TEST_F(GuiLanguages, TargetAndFootprintMapAreTheSameBytesInEveryLanguage) {
  const std::string library = dir.File("TRAXSTD.LIB");
  const std::string source = dir.File("in.net");
  test::WriteBytes(library, test::SampleLibraryBytes());
  test::WriteBytes(source, test::kSampleNetlist);
  const auto run = [&](const std::string& language) {
    StartIn(QLocale(QString::fromStdString(language)));
    const std::string target = dir.File("out-" + language + ".net");
    const std::string map = dir.File("out-" + language + ".map");
    ModalScript script;
    script.Then(ChooseFile(library));
    script.Run([] { ChooseFromMenu(Form1->File1, Form1->ReadLibrary1); });
    script.Then(ChooseFile(source))
        .Then(ChooseFile(target))
        .Then(AnswerFootprint("DIP14", Answer::Ok))
        .Then(AnswerFootprint("SO-8", Answer::Enter))
        .Then(AnswerFootprint("AXIAL0.4", Answer::Ok))
        // The pin without a pad and the footprint in no library.
        .Then(CloseBox());
    script.Run([] { ChooseFromMenu(Form1->File1, Form1->ProcessNetlist1); });
    script.Then(ChooseFile(map));
    script.Run([] { ChooseFromMenu(Form1->File1, Form1->SaveFootprintMap1); });
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected(), 0);
    return std::pair(test::ReadBytes(target), test::ReadBytes(map));
  };
  const auto english = run("C");
  EXPECT_EQ(english.first, test::SampleTarget("DIP14", "SO-8", "AXIAL0.4"));
  EXPECT_EQ(english.second, "U1\tDIP14\r\nU2\tSO-8\r\nR1\tAXIAL0.4\r\n");
  for (const char* name : kLanguages) EXPECT_EQ(run(name), english) << name;
}

// A conversion in German, as a German user meets it: the windows, the
// question and its pins, the drawing told with German numbers, the fit, the
// warnings box, and the error boxes of a missing file and of a map line.
TEST_F(GuiLanguages, GermanRunReadsInGerman) {
  const std::string library = dir.File("TRAXSTD.LIB");
  const std::string source = dir.File("in.net");
  test::WriteBytes(library, test::SampleLibraryBytes());
  test::WriteBytes(source, test::kSampleNetlist);
  StartIn(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(Form1->windowTitle(), "Ferrovane-Netzlisten-Konverter");
  EXPECT_EQ(Form1->File1->title(), "&Datei");
  EXPECT_EQ(Form1->ProcessNetlist1->text(), "&Netzliste verarbeiten");
  EXPECT_EQ(Form1->CheckBox1->text(), "Bauteile schreiben");

  ModalScript script;
  script.Then([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Bauteilbibliothek wählen");
    ChooseFile(library)(modal);
  });
  script.Run([] { ChooseFromMenu(Form1->File1, Form1->ReadLibrary1); });
  script.Then(ChooseFile(source))
      .Then(ChooseFile(dir.File("out.net")))
      .Then([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Ferrovane - Footprint-Auswahl");
        EXPECT_EQ(Form2->Label1->text(), " Footprint für U1 74LS00 wählen");
        EXPECT_EQ(Form2->Label2->text(), "U1 verwendet 2 Pins: 7, 14");
        EXPECT_EQ(Form2->CheckBox2->text(), "&Gleich für alle Bauteile vom Typ 74LS00");
        AnswerFootprint("DIP14", Answer::Ok)(modal);
      })
      .Then([](QWidget* modal) {
        test::TypeText(modal, QStringLiteral("SO-8"));
        EXPECT_EQ(Form2->Label3->text(), "Kein Pad für Pin 14 in SO-8");
        EXPECT_EQ(Form2->PaintBox1->accessibleDescription(),
                  "8 Pads: 1-8. Größe 7,6 mal 6,7 mm, 300 mal 262 mil. Die Pins des Bauteils "
                  "belegen Pad 7. Kein Pad für Pin 14.");
        AnswerFootprint(QString(), Answer::Ok)(modal);
      })
      .Then(AnswerFootprint("AXIAL0.4", Answer::Ok))
      .Then(CloseBox([](const QString& text) {
        EXPECT_EQ(text,
                  "Die Quellnetzliste ergab 2 Warnungen:\n\n"
                  "Zeile 5: \"R1 RES\" erhält den Footprint \"AXIAL0.4\", den keine "
                  "eingelesene Bibliothek enthält\n"
                  "Zeile 10: \"U2.14\" ist ein Pin von \"U2\", dessen Footprint \"SO-8\" kein "
                  "Pad \"14\" hat");
      }));
  script.Run([] { ChooseFromMenu(Form1->File1, Form1->ProcessNetlist1); });
  // A library that is not there.
  script.Then(ChooseFile(dir.File("FEHLT.LIB"))).Then(CloseBox([](const QString& text) {
    EXPECT_TRUE(text.startsWith("Datei nicht gefunden.\n")) << text.toStdString();
  }));
  script.Run([] { ChooseFromMenu(Form1->File1, Form1->ReadLibrary1); });
  // A map line without its footprint: a fault of the file's, worded too.
  const std::string map = dir.File("falsch.map");
  test::WriteBytes(map, "# Zuordnung\nU1\n");
  script.Then(ChooseFile(map)).Then(CloseBox([](const QString& text) {
    EXPECT_TRUE(text.startsWith("Zeile 2: \"U1\" hat keinen Footprint.\n")) << text.toStdString();
  }));
  script.Run([] { ChooseFromMenu(Form1->File1, Form1->ReadFootprintMap1); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
}

// Run by the test below, in a program started with the locale's variables
// set as a desktop session sets them: the language chosen from them, with
// the text it gives the main window's first check box.
TEST(LanguageOfTheSystem, IsTheOneItsVariablesName) {
  const QString expected = qEnvironmentVariable("FERROVANE_EXPECTED_TEXT");
  if (expected.isEmpty())
    GTEST_SKIP() << "started by LanguageOfTheSystem.ChosenAsDesktopProgramsChoose";
  ui::UseLanguageOf(QLocale::system());
  EXPECT_EQ(TForm1::tr("Write Components"), expected);
  EXPECT_EQ(qEnvironmentVariable("FERROVANE_EXPECTED_POINT"), QLocale().decimalPoint());
  ui::UseLanguageOf(QLocale::c());
}

TEST(LanguageOfTheSystem, ChosenAsDesktopProgramsChoose) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows takes the user's display language, which no variable sets";
#else
  const struct {
    QStringList variables;
    const char* text;
    const char* point;
  } cases[] = {
      {{"LANG=de_DE.UTF-8"}, "Bauteile schreiben", ","},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}, "Écrire les composants", ","},
      {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}, "Escribir componentes", ","},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, "Записать компоненты", ","},
      {{"LANG=zh_CN.UTF-8"}, "写入元件", "."},
      // English first, a language without a translation, and no language.
      {{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, "Write Components", "."},
      {{"LANG=it_IT.UTF-8"}, "Write Components", "."},
      {{"LANG=C"}, "Write Components", "."},
      {{"LANG=POSIX"}, "Write Components", "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variables.join(QLatin1Char(' ')).toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    for (const QString& variable : c.variables)
      environment.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("FERROVANE_EXPECTED_TEXT"), QString::fromUtf8(c.text));
    environment.insert(QStringLiteral("FERROVANE_EXPECTED_POINT"), QString::fromUtf8(c.point));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LanguageOfTheSystem.IsTheOneItsVariablesName")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
  }
#endif
}

}  // namespace
}  // namespace ferrovane
