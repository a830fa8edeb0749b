#pragma once
// The long-lived windows of Voxa, one module-level reference each: set when
// the window is created at start-up, cleared only when the frame goes away.
// Windows reach each other through these, as the document reaches them
// through the main window (document_windows.h).
namespace voxa {

class TFormMAIN;
class TFormSTRLIST;
class TFormBP;
class TFormREM;
class TFormGUN;
class TFormSYSTEM;
class TFormBOX;
class TFormHP;
class TFormPAYLOAD;
class TFormMISC;
class TFormBOXNO;

extern TFormMAIN* FormMAIN;
extern TFormSTRLIST* FormSTRLIST;
extern TFormBP* FormBP;
extern TFormREM* FormREM;
extern TFormGUN* FormGUN;
extern TFormSYSTEM* FormSYSTEM;
extern TFormBOX* FormBOX;
extern TFormHP* FormHP;
extern TFormPAYLOAD* FormPAYLOAD;
extern TFormMISC* FormMISC;
extern TFormBOXNO* FormBOXNO;

}  // namespace voxa
