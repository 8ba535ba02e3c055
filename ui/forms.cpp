#include "ui/forms.h"

#include <QtGlobal>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/accessible_interfaces.h"
#include "ui/modal_focus.h"

void CreateForms() {
  // The icons are compiled into this static library, so they are registered
  // by hand.
  Q_INIT_RESOURCE(ui);
  ferrovane::ui::InstallAccessibleInterfaces();
  ferrovane::ui::KeepFocusInModalWindows();
  Form1 = new TForm1;
  Form2 = new TForm2;
  AboutBox = new TAboutBox;
  Form4 = new TForm4;
}

void DestroyForms() {
  delete Form4;
  Form4 = nullptr;
  delete AboutBox;
  AboutBox = nullptr;
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
}
