/*
 * Creates Voxa's long-lived windows at start-up and deletes them at shutdown. The main window is
 * built first because the others are placed in its MDI area.
 */
#include "voxa/windows/startup.h"

#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMAIN.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/forms.h"

namespace voxa {

void CreateVoxaWindows() {
  auto* main = new TFormMAIN;  // sets FormMAIN
  QMdiArea* area = main->MDIClient();
  FormSTRLIST = new TFormSTRLIST(area);
  // The Blue Print window is the only one given the main window's client area size.
  FormBP = new TFormBP(area, main->ClientAreaSize());
  FormREM = new TFormREM(area);
  FormGUN = new TFormGUN(area);
  FormSYSTEM = new TFormSYSTEM(area);
  FormBOX = new TFormBOX(area);
  FormHP = new TFormHP(area);
  FormPAYLOAD = new TFormPAYLOAD(area);
  FormMISC = new TFormMISC(area);
  FormBOXNO = new TFormBOXNO(area);
  main->WinARRANGEClick();
}

// Only the main window is deleted here.
void DestroyVoxaWindows() { delete FormMAIN; }

}  // namespace voxa
