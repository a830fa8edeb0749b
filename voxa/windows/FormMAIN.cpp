/*
 * Builds the main MDI frame and routes most work through it: named actions and menus, the hint
 * bar, the file commands, closing, and the global child-window pointers. The constructor creates
 * the actions before the menus, because menu items reuse actions looked up by name. It then reads
 * the settings and armament tables and reports any problems it finds. Section commands are
 * generated for each section and family, and they mark the document changed only when their
 * operation reports a change. The methods at the end map tab lists, edits and captions onto
 * whichever child windows exist; when a window is null, they do nothing.
 */
#include "voxa/windows/FormMAIN.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/busy_cursor.h"
#include "platform/codepage.h"
#include "platform/controls/hints.h"
#include "platform/controls/mdi_child.h"
#include "platform/controls/tab_control.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/error_log.h"
#include "voxa/document/file_history.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"
#include "voxa/document/number_text.h"
#include "voxa/document/scrape_points.h"
#include "voxa/document/section_commands.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/FormARM.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/FormBOXNO.h"
#include "voxa/windows/FormBP.h"
#include "voxa/windows/FormGUN.h"
#include "voxa/windows/FormHP.h"
#include "voxa/windows/FormMDL.h"
#include "voxa/windows/FormMISC.h"
#include "voxa/windows/FormPAYLOAD.h"
#include "voxa/windows/FormPolyNo.h"
#include "voxa/windows/FormREM.h"
#include "voxa/windows/FormSCALE.h"
#include "voxa/windows/FormSCRPNT.h"
#include "voxa/windows/FormSTRLIST.h"
#include "voxa/windows/FormSYSTEM.h"
#include "voxa/windows/FormVER.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

// Globals that other windows use to reach the frame and its children. Each is null until its
// window is set, the destructor resets them, and every child-window use in this file tests for
// null first.
TFormMAIN* FormMAIN = nullptr;
TFormSTRLIST* FormSTRLIST = nullptr;
TFormBP* FormBP = nullptr;
TFormREM* FormREM = nullptr;
TFormGUN* FormGUN = nullptr;
TFormSYSTEM* FormSYSTEM = nullptr;
TFormBOX* FormBOX = nullptr;
TFormHP* FormHP = nullptr;
TFormPAYLOAD* FormPAYLOAD = nullptr;
TFormMISC* FormMISC = nullptr;
TFormBOXNO* FormBOXNO = nullptr;

namespace {

// Returns the extension, dot included, in upper case. It returns empty when there is no dot, or
// when the last dot falls before the last slash. For example, "a/b.dp" gives ".DP", while
// "v1.2/plane" gives empty, so OpenByExtension matches extensions without regard to case.
std::string upperExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return platform::upperCase(path.substr(dot));
}

// "&" in a file name is no accelerator.
QString menuText(const QString& text) {
  QString escaped = text;
  // For example, "A&B.dp" becomes "A&&B.dp", which a menu displays as "A&B.dp".
  return escaped.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

TFormMAIN::TFormMAIN() {
  setObjectName("FormMAIN");
  setWindowTitle("Voxa");
  FormMAIN = this;

  // The MDI area and the hint panel are stacked vertically with no margins; the area gets stretch
  // factor 1, so it takes all the height the 20-pixel panel leaves.
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  area_ = new QMdiArea(central);
  area_->setObjectName("MDIClient");
  area_->setBackground(palette().brush(QPalette::Dark));
  PanelHINT = new QLabel(central);
  PanelHINT->setObjectName("PanelHINT");
  PanelHINT->setTextFormat(Qt::PlainText);
  PanelHINT->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PanelHINT->setFixedHeight(20);
  PanelHINT->setFrameShape(QFrame::Panel);
  PanelHINT->setFrameShadow(QFrame::Sunken);
  PanelHINT->setMinimumWidth(1);
  // With an ignored horizontal size policy and a minimum width of 1, a long hint is clipped
  // instead of widening the frame.
  PanelHINT->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  layout->addWidget(area_, 1);
  layout->addWidget(PanelHINT);
  setCentralWidget(central);

  // The order matters: CreateMenus looks up these actions with items_.at, which throws if an
  // action has not been created yet.
  CreateActions();
  CreateMenus();

  OpenDialog1.kind = FileDialog::Kind::Open;
  OpenDialog1.Title = "Open";
  OpenDialog1.Filter =
      "DP and MDL Files (*.dp *.mdl);;DP Files (*.dp);;MDL Files (*.mdl);;All (*)";
  SaveDialog1.kind = FileDialog::Kind::Save;
  SaveDialog1.Title = "Save As";
  SaveDialog1.Filter = "DP Files (*.dp)";
  SaveDialog1.DefaultExt = "dp";

  // FormCreate.
  qApp->installEventFilter(this);  // ShowLongHint for every window
  DecimalSep = GetDecimalSep();
  HistoryMax = 5;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // If there is no primary screen, ReadSettings is given 640 by 480.
  const QSize screenSize = screen ? screen->size() : QSize(640, 480);
  ReadSettings(screenSize.width(), screenSize.height());
  DataARMS.clear();
  ReadArms();
  OpenDialog1.FileName.clear();
  SaveDialog1.FileName.clear();
  OpenDialog1.InitialDir = GetAircraftDir().string();
  SaveDialog1.InitialDir = GetAircraftDir().string();
  ResetDocumentState();  // DPChanged, clipboards, 121 box numbers
  // A log that cannot be started or written is named once here, and only
  // when one was asked for (a log switched off never gets a line). The
  // program goes on; each later line still tries, and a failure then ends
  // the operation that logs, as any failing write does.
  std::optional<platform::FileError> logProblem;
  // Runs one log write and keeps only the first FileError it catches; later failures are dropped,
  // so start-up always continues.
  auto logging = [&logProblem](auto&& write) {
    try {
      write();
    } catch (const platform::FileError& error) {
      if (!logProblem) logProblem = error;
    }
  };
  logging([] { ResetErrorLog(); });
  // A non-empty text here means a problem to report. Each one is written to the log first and then
  // shown in its own error box below.
  const std::string* const problems[] = {&SettingsProblem, &ArmsProblem};
  for (const std::string* problem : problems)
    if (!problem->empty()) logging([problem] { WriteErrorLog(*problem); });
  // A log failure is shown only while ErrorLogOn is set, even though it was caught either way.
  if (logProblem && ErrorLogOn) platform::showErrorBox(*logProblem);
  // A program file that exists but could not be read is named once; it is
  // left as it is for the rest of the run.
  for (const std::string* problem : problems)
    if (!problem->empty()) platform::showErrorBox(platform::FileError(*problem));
  // Runs last because it reads WinLayouts, which ReadSettings filled above.
  ApplyMainLayout();
}

TFormMAIN::~TFormMAIN() {
  // The filter writes into PanelHINT, so it is removed before anything else, leaving no status-tip
  // event to reach the frame while it is torn down.
  qApp->removeEventFilter(this);
  // The child windows go with the frame; nothing may reach them afterwards.
  FormSTRLIST = nullptr;
  FormBP = nullptr;
  FormREM = nullptr;
  FormGUN = nullptr;
  FormSYSTEM = nullptr;
  FormBOX = nullptr;
  FormHP = nullptr;
  FormPAYLOAD = nullptr;
  FormMISC = nullptr;
  FormBOXNO = nullptr;
  // FormMAIN is cleared only if it still names this frame, so a different frame registered later
  // is left alone.
  if (FormMAIN == this) FormMAIN = nullptr;
}

void TFormMAIN::CreateActions() {
  struct Def {
    const char* name;
    const char* caption;
    const char* hint;
    std::function<void()> handler;
  };
  // The fixed file and tool actions; the section actions are generated below.
  const std::vector<Def> defs = {
      {"ActionNEW", "New (&N)", "New| Create DP file from a scratch", [this] { ActionNEWExecute(); }},
      {"ActionOPEN", "Open (&O)", "Open| Open an available DP file", [this] { ActionOPENExecute(); }},
      {"ActionOverWrite", "OverWrite (&S)", "Overwrite| Overwrite DP file",
       [this] { ActionOverWriteExecute(); }},
      {"ActionSAVE", "Save New (&A)", "Save new| Save as a new DP file",
       [this] { ActionSAVEExecute(); }},
      {"ActionEXIT", "Exit (&X)", "Exit| End Voxa", [this] { ActionEXITExecute(); }},
      {"ActionShowSTRING", "String List", "", [this] { ActionShowSTRINGExecute(); }},
      {"ActionAddARM", "Add", "", [this] { ActionAddARMExecute(); }},
  };
  // Each action is owned by the frame, and its handler is wrapped in platform::guard. It is stored
  // in actions_, for action(), and in items_, for item(). If a name repeats, the map keeps the
  // newer action while action() still finds the first one.
  auto add = [this](const QString& name, const QString& caption, const QString& hint,
                    std::function<void()> handler) {
    auto* act = new QAction(caption, this);
    act->setObjectName(name);
    if (!hint.isEmpty()) platform::setHint(act, hint);
    if (handler) connect(act, &QAction::triggered, this, platform::guard([handler](bool) { handler(); }));
    actions_.push_back(act);
    items_[name] = act;
  };
  for (const Def& def : defs) add(def.name, def.caption, def.hint, def.handler);

  // The section commands, run by the section windows' buttons and popup
  // menus. Each handler runs the document's operation, which brings the
  // windows in step; a command that changed a table marks the document
  // changed (Copy never does).
  using S = Section;
  // Indexed by static_cast<size_t>(section), so this order must match the values of the Section
  // enumerators.
  const char* const sectionNames[] = {"BOX", "BOXMAP", "SYSTEM", "EFFECT", "GUNSTATION",
                                      "GUN", "HP",     "PLPOINT", "PAYLOAD"};
  struct Family {
    const char* prefix;
    const char* suffix;
    bool plname;  // payload points are "PLNAME" in the names of New and Move
    const char* caption;
    const char* hint;
    std::vector<S> sections;
    std::function<bool(S)> run;
  };
  const std::vector<S> all = {S::BOX, S::BOXMAP, S::SYSTEM, S::EFFECT, S::GUNSTATION,
                              S::GUN, S::HP,     S::PLPOINT, S::PAYLOAD};
  // Only these sections get Move actions; EFFECT, GUN and PAYLOAD have none.
  const std::vector<S> moved = {S::BOX, S::BOXMAP, S::SYSTEM, S::GUNSTATION, S::HP, S::PLPOINT};
  const std::vector<Family> families = {
      {"ActionNew", "", true, "Add", "", all, [this](S s) { return NewEntry(s, *this); }},
      {"ActionDel", "", false, "Del", "", all, [this](S s) { return DeleteEntry(s, *this); }},
      {"ActionCopy", "", false, "Copy", "", all,
       [this](S s) {
         CopyEntry(s, *this);
         // Copy never reports a change, so it never sets DPChanged.
         return false;
       }},
      {"ActionCut", "", false, "Cut", "", all, [this](S s) { return CutEntry(s, *this); }},
      {"ActionPaste", "", false, "Paste", "", all, [this](S s) { return PasteEntry(s, *this); }},
      {"ActionMove", "_F", true, "Move <", "Move Forward", moved,
       [this](S s) { return MoveEntry(s, MoveWay::Forward, *this); }},
      {"ActionMove", "_B", true, "Move >", "Move Backward", moved,
       [this](S s) { return MoveEntry(s, MoveWay::Backward, *this); }},
      {"ActionMirror", "", false, "Mirror", "Mirror", {S::BOX, S::HP},
       [this](S s) { return MirrorEntry(s, *this); }},
  };
  for (const Family& family : families) {
    for (const S section : family.sections) {
      // For example, New on PLPOINT is named "ActionNewPLNAME" and forward Move on it
      // "ActionMovePLNAME_F", while Del stays "ActionDelPLPOINT". Move on HP gives
      // "ActionMoveHP_F", the name used by the hard-point popup.
      const char* part = family.plname && section == S::PLPOINT
                             ? "PLNAME"
                             : sectionNames[static_cast<size_t>(section)];
      const QString name = QString::fromLatin1(family.prefix) + QString::fromLatin1(part) +
                           QString::fromLatin1(family.suffix);
      // The run function and the section are captured by value. DPChanged is only ever set true
      // here; clearing it happens elsewhere.
      add(name, family.caption, family.hint, [run = family.run, section] {
        if (run(section)) DPChanged = true;
      });
    }
  }
}

void TFormMAIN::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  // Creates a new action inside the menu and registers it in items_ only, so action() does not
  // find menu-only items.
  auto menuItem = [this](QMenu* menu, const QString& name, const QString& caption,
                         const QString& hint, std::function<void()> handler) {
    auto* act = menu->addAction(caption);
    act->setObjectName(name);
    if (!hint.isEmpty()) platform::setHint(act, hint);
    if (handler) connect(act, &QAction::triggered, this, platform::guard([handler](bool) { handler(); }));
    items_[name] = act;
    return act;
  };
  // Puts an existing action into the menu and registers it under a second name too, so both names
  // lead to the same QAction.
  auto actionItem = [this](QMenu* menu, const QString& itemName, const QString& actionName) {
    QAction* act = items_.at(actionName);
    menu->addAction(act);
    items_[itemName] = act;
  };
  auto separator = [this](QMenu* menu, const QString& name) {
    QAction* act = menu->addSeparator();
    act->setObjectName(name);
    items_[name] = act;
    return act;
  };

  File1 = MainMenu1->addMenu("&File");
  File1->setObjectName("File1");
  // The history entries are rebuilt each time the File menu is about to open.
  connect(File1, &QMenu::aboutToShow, this, platform::guard([this] { File1Click(); }));
  actionItem(File1, "MenNew", "ActionNEW");
  actionItem(File1, "MenOpen", "ActionOPEN");
  separator(File1, "N1");
  actionItem(File1, "MenSaveOvr", "ActionOverWrite");
  actionItem(File1, "MenSaveNew", "ActionSAVE");
  separator(File1, "N2");
  menuItem(File1, "MenSaveExit", "Save and Exit (&Z)", "Save and Exit| Save DP file and exit Voxa",
           [this] { MenSaveExitClick(); });
  actionItem(File1, "MenExit", "ActionEXIT");
  // The separators around the history stay hidden until UpdateHistoryMenu finds history entries.
  separator(File1, "N5")->setVisible(false);
  separator(File1, "N6")->setVisible(false);
  // There are ten fixed history slots, hidden at first; UpdateHistoryMenu replaces their
  // placeholder captions. Clicking a slot passes its index to MenuHistClick.
  for (int k = 0; k < 10; ++k) {
    history_[static_cast<size_t>(k)] =
        menuItem(File1, QString("MenuHist%1").arg(k), QString("MenuHIST%1").arg(k), {},
                 [this, k] { MenuHistClick(k); });
    history_[static_cast<size_t>(k)]->setVisible(false);
  }

  Edit1 = MainMenu1->addMenu("&Edit");
  Edit1->setObjectName("Edit1");
  menuItem(Edit1, "EditArm", "Armaments", "Armament| You may select weapons from a weapons table",
           [this] { EditArmClick(); });
  menuItem(Edit1, "EditScale", "Scale",
           "Change Scale|Change BOX size and GUNS positions according to a SCALE",
           [this] { EditScaleClick(); });

  Show1 = MainMenu1->addMenu("&Show");
  Show1->setObjectName("Show1");
  QAction* scrape = menuItem(Show1, "ShowSCRAPE", "Scrape Points",
                             "Scrape pointrs | Show or hide scrape points on Blue Print window",
                             [this] { ShowSCRAPEClick(); });
  QAction* poly = menuItem(Show1, "ShowPOLY", "Wireframe",
                           "Wireframe model | Show or hide wireframe model on Blue Print window",
                           [this] { ShowPOLYClick(); });
  // Both Show items can be ticked but start disabled; readScrapePoints and ReadModelSequence
  // enable them after a successful read.
  for (QAction* act : {scrape, poly}) {
    act->setCheckable(true);
    act->setEnabled(false);
  }

  Win1 = MainMenu1->addMenu("&Window");
  Win1->setObjectName("Win1");
  menuItem(Win1, "WinBOX", "BOXES", "BOXES| Open BOXES window", [this] { WinBOXClick(); });
  menuItem(Win1, "WinBOXNO", "BOX NO", "BOX NO| Open BOX NO window", [this] { WinBOXNOClick(); });
  menuItem(Win1, "WinSYSTEM", "PARTS", "PARTS| Open PARTS window", [this] { WinSYSTEMClick(); });
  menuItem(Win1, "WinGUN", "GUNS", "GUNS| Open GUNS window", [this] { WinGUNClick(); });
  menuItem(Win1, "WinHARDPOINT", "HARDPOINTS", "HARDPOINTS| Open HARDPOINTS window",
           [this] { WinHARDPOINTClick(); });
  menuItem(Win1, "WinPAYLOAD", "PAYLOADS", "PAYLOADS| Open PAYLOADS window",
           [this] { WinPAYLOADClick(); });
  menuItem(Win1, "WinMISC", "MISC_DATA", "MISC DATA| Open MISC DATA window",
           [this] { WinMISCClick(); });
  menuItem(Win1, "WinCOMMENT", "Comments", {}, [this] { WinCOMMENTClick(); });
  menuItem(Win1, "WinBP", "Blue Print", {}, [this] { WinBPClick(); });
  actionItem(Win1, "WinSTRLIST", "ActionShowSTRING");
  separator(Win1, "N4");
  menuItem(Win1, "WinOPEN", "Open All", "Open all windows", [this] { WinOPENClick(); });
  menuItem(Win1, "WinCLOSE", "Close All", "Close all windows", [this] { WinCLOSEClick(); });
  separator(Win1, "N3");
  menuItem(Win1, "WinARRANGE", "Arrange Icons", "Arrange Icons", [this] { WinARRANGEClick(); });
  separator(Win1, "N7");
  // Hidden until readScrapePoints succeeds.
  menuItem(Win1, "WinSCRPNT", "Scrape Points", {}, [this] { WinSCRPNTClick(); })->setVisible(false);

  Help1 = MainMenu1->addMenu("&Help");
  Help1->setObjectName("Help1");
  menuItem(Help1, "Version1", "Version", {}, [this] { Version1Click(); });
}

// A linear search over actions_ alone: it finds the created actions, not the menu-only items.
QAction* TFormMAIN::action(const QString& name) const {
  for (QAction* act : actions_)
    if (act->objectName() == name) return act;
  return nullptr;
}

// Finds any registered name, including menu items, separators and second names, and returns null
// for an unknown name. Callers here use fixed names that this file registers.
QAction* TFormMAIN::item(const QString& name) const {
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : found->second;
}

void TFormMAIN::ApplyMainLayout() {
  const TWinLayout& layout = WinLayouts[WinMAIN];
  move(layout.Left, layout.Top);
  // The frame is never made smaller than 200 by 150. An unknown State text leaves the window state
  // unchanged.
  resize(std::max(layout.Width, 200), std::max(layout.Height, 150));
  if (layout.State == "wsMaximized") {
    setWindowState(Qt::WindowMaximized);
    // Until it is shown, the frame takes the screen's working area, so that
    // child windows laid out now see the size they will have.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      resize(screen->availableGeometry().size());
  } else if (layout.State == "wsMinimized") {
    setWindowState(Qt::WindowMinimized);
  } else if (layout.State == "wsNormal") {
    setWindowState(Qt::WindowNoState);
  }
  // The central widget is sized to the frame minus the menu bar, then its layout is activated, so
  // the MDI area has its size before the frame is shown. For example, 800 by 600 with a 22-pixel
  // menu bar gives 800 by 578.
  if (centralWidget() && centralWidget()->layout()) {
    centralWidget()->resize(size().width(), size().height() - MainMenu1->sizeHint().height());
    centralWidget()->layout()->activate();
  }
}

// The visible part of the MDI area, where child windows lie.
QSize TFormMAIN::ClientAreaSize() const { return area_->viewport()->size(); }

std::vector<platform::MdiChildWindow*> TFormMAIN::childWindows() const {
  std::vector<platform::MdiChildWindow*> out;
  // Missing windows are skipped. The scrape-point window is not in this list, so WinCLOSEClick
  // handles it separately.
  for (platform::MdiChildWindow* window :
       std::initializer_list<platform::MdiChildWindow*>{
           FormBOX, FormBOXNO, FormSYSTEM, FormGUN, FormHP, FormPAYLOAD, FormMISC, FormREM,
           FormBP, FormSTRLIST})
    if (window) out.push_back(window);
  return out;
}

// ---------------------------------------------------------------- hints

void TFormMAIN::ShowLongHint(const QString& hint) { PanelHINT->setText(platform::longHint(hint)); }

bool TFormMAIN::eventFilter(QObject* watched, QEvent* event) {
  // Every status-tip event in the application ends here: it writes the panel and is consumed. All
  // other events go to the base class.
  if (event->type() == QEvent::StatusTip) {
    QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // Leaving a control for its window: the hint is the nearest one around
    // the mouse, as a control without a hint shows its window's.
    if (tip.isEmpty() && watched->isWidgetType() && !qobject_cast<QMenu*>(watched)) {
      // The walk goes up from the widget under the mouse. It stops at the first widget with a tip,
      // or at its top-level window, so the hint never comes from another window.
      for (QWidget* under = QApplication::widgetAt(QCursor::pos()); under;
           under = under->parentWidget()) {
        if (!under->statusTip().isEmpty()) {
          tip = under->statusTip();
          break;
        }
        if (under->isWindow()) break;
      }
    }
    ShowLongHint(tip);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- file commands

void TFormMAIN::ActionNEWExecute() { NewDocument(*this); }

void TFormMAIN::OpenByExtension(const std::string& path) {
  const std::string extension = upperExtension(path);
  // Only .DP and .MDL files are opened; any other extension does nothing.
  if (extension == ".DP") {
    ReadDPFile(path, *this);
  } else if (extension == ".MDL") {
    ReadModelSequence(path);
  }
}

void TFormMAIN::ReadModelSequence(const std::string& path) {
  MdlReadResult result;
  {
    // The change object lives only for the ReadModel call; the window updates below run after it
    // is gone.
    MdlDataChange change;
    result = ReadModel(path, WireOriginal == "YES");
  }
  // The dialogs start in the model's folder next time, but only if the read returned a path.
  if (!result.modelPath.empty()) {
    const std::string folder = result.modelPath.parent_path().string();
    OpenDialog1.InitialDir = folder;
    SaveDialog1.InitialDir = folder;
  }
  QAction* show = item("ShowPOLY");
  // The wireframe counts as shown only if the walk finished and MDLLoaded is set. CreateMdlData
  // runs on a finished walk even when MDLLoaded is false.
  const bool walked = result.status == MdlReadStatus::Walked && MDLLoaded;
  show->setEnabled(walked);
  show->setChecked(walked);
  if (result.status == MdlReadStatus::Walked) CreateMdlData();
  // The address view is visible only with a shown model and WireMdlAdrs set to "YES".
  if (FormBP) FormBP->ShowAdrs->setVisible(walked && WireMdlAdrs == "YES");
  if (walked && FormPolyNo) FormPolyNo->ModelChanged();
  // A model that did not load leaves no model to name.
  setBluePrintCaption(walked ? MdlBluePrintCaption(result.modelPath) : "Blue Print");
  if (FormBP) FormBP->FormResize();
  // Whenever MDLLoaded ends false, the user is told, whatever the status.
  if (!MDLLoaded) platform::ShowMessage("MDL read error");
}

void TFormMAIN::ActionOPENExecute() {
  // The file name is cleared so the dialog opens with no name filled in. Cancelling returns before
  // the busy cursor appears.
  OpenDialog1.FileName.clear();
  if (!OpenDialog1.Execute(this)) return;
  platform::BusyCursor busy;
  OpenByExtension(OpenDialog1.FileName);
}

void TFormMAIN::ActionSAVEExecute() {
  // DialogOK is cleared first, so a cancelled dialog also counts as not saved.
  DialogOK = false;
  if (!SaveDialog1.Execute(this)) return;
  // Only a file really written counts as saved: Save and Exit and the
  // closing question rely on it.
  DialogOK = WriteDPFile(SaveDialog1.FileName, *this);
  const std::string folder = FolderOf(OpenDialog1.FileName);
  OpenDialog1.InitialDir = folder;
  SaveDialog1.InitialDir = folder;
}

void TFormMAIN::ActionOverWriteExecute() {
  // Overwrite writes to the last Save As name without asking, and leaves DialogOK as it was. With
  // no name yet, it becomes Save New.
  if (!SaveDialog1.FileName.empty()) {
    WriteDPFile(SaveDialog1.FileName, *this);
  } else {
    ActionSAVEExecute();
  }
}

void TFormMAIN::MenSaveExitClick() {
  ActionSAVEExecute();
  // The program exits only if the file was really written; a cancelled or failed save keeps it
  // running.
  if (DialogOK) ActionEXITExecute();
}

// close() goes through closeEvent, so the save question can still stop the exit.
void TFormMAIN::ActionEXITExecute() { close(); }

void TFormMAIN::File1Click() { UpdateHistoryMenu(); }

void TFormMAIN::UpdateHistoryMenu() {
  // Everything is hidden first, then one slot is shown for each history entry, up to ten. Both
  // separators appear only when the last caption shown is non-empty, so with no history they stay
  // hidden.
  item("N5")->setVisible(false);
  item("N6")->setVisible(false);
  for (QAction* entry : history_) entry->setVisible(false);
  QString last;
  for (size_t k = 0; k < FileHistory.size() && k < history_.size(); ++k) {
    last = PathForScreen(HistoryCaption(FileHistory[k]));
    history_[k]->setText(menuText(last));
    history_[k]->setVisible(true);
  }
  if (!last.isEmpty()) {
    item("N5")->setVisible(true);
    item("N6")->setVisible(true);
  }
}

void TFormMAIN::MenuHistClick(int k) {
  // An index outside the history does nothing. A path that no longer exists gives a message and
  // leaves the history unchanged.
  if (k < 0 || static_cast<size_t>(k) >= FileHistory.size()) return;
  const std::string path = FileHistory[static_cast<size_t>(k)];
  if (platform::fileExists(path)) {
    ReadDPFile(path, *this);
  } else {
    platform::ShowMessage("File not found.");
  }
}

// ---------------------------------------------------------------- dialogs

void TFormMAIN::EditArmClick() { RunArmamentsDialog(this); }
void TFormMAIN::ActionAddARMExecute() { AddArmament(this); }
void TFormMAIN::EditScaleClick() { RunScaleDialog(this); }
void TFormMAIN::Version1Click() { RunVersionDialog(this); }

// ---------------------------------------------------------------- closing

void TFormMAIN::closeEvent(QCloseEvent* event) {
  // Once a close was agreed, a second close event is accepted without asking again.
  if (closing_) {
    event->accept();
    return;
  }
  // close starts true; only FormClose answering false keeps the frame open.
  bool close = true;
  platform::guarded([&] { close = FormClose(); });
  if (!close) {
    event->ignore();
    return;
  }
  closing_ = true;
  event->accept();
}

bool TFormMAIN::FormClose() {
  // Armaments are written before the question, so they are saved whatever the answer to the save
  // question.
  if (ArmsChanged) platform::guarded([] { WriteArms(); });
  if (DPChanged) {
    const auto answer = platform::MessageBox("DP File Changed", "Save DP file ?",
                                             platform::MsgIcon::Question,
                                             platform::MsgOk | platform::MsgCancel);
    // Any answer other than OK goes on to close without saving the DP file.
    if (answer == platform::MsgOk) {
      platform::guarded([this] { ActionSAVEExecute(); });
      // The save did not happen: keep running rather than lose the work.
      if (!DialogOK) return false;
    }
  }
  // Live layouts are stored before WriteSettings, which saves them.
  StoreLiveLayouts();
  platform::guarded([] { WriteSettings(); });
  return true;
}

void TFormMAIN::StoreLiveLayouts() {
  const std::pair<WinIndex, platform::MdiChildWindow*> windows[] = {
      {WinBOX, FormBOX},         {WinBOXNO, FormBOXNO},     {WinSYSTEM, FormSYSTEM},
      {WinGUN, FormGUN},         {WinREM, FormREM},         {WinBP, FormBP},
      {WinSTRLIST, FormSTRLIST}, {WinHARDPOINT, FormHP},    {WinPAYLOAD, FormPAYLOAD},
      {WinMISC_DATA, FormMISC}};
  // The frame's own layout is always stored as maximized at 0,0 with 640 by 480. Windows that do
  // not exist keep the layouts they already had.
  WinLayouts[WinMAIN] = TWinLayout{0, 0, "wsMaximized", 640, 480};
  for (const auto& [index, window] : windows) {
    if (!window) continue;
    TWinLayout layout = LiveLayout(window);
    if (index == WinBP) {
      // A blueprint window with a zero or negative size is stored as 600 by 480.
      if (layout.Width < 1) layout.Width = 600;
      if (layout.Height < 1) layout.Height = 480;
    }
    WinLayouts[index] = layout;
  }
}

// ---------------------------------------------------------------- Window menu

void TFormMAIN::showChild(platform::MdiChildWindow* window) {
  if (!window) return;
  // showNormal also restores a minimized window; raising and activating then bring it to the
  // front.
  window->showNormal();
  window->raise();
  area_->setActiveSubWindow(window);
}

void TFormMAIN::WinBOXClick() { showChild(FormBOX); }
void TFormMAIN::WinBOXNOClick() { showChild(FormBOXNO); }
void TFormMAIN::WinSYSTEMClick() { showChild(FormSYSTEM); }
void TFormMAIN::WinGUNClick() { showChild(FormGUN); }
void TFormMAIN::WinHARDPOINTClick() { showChild(FormHP); }
void TFormMAIN::WinPAYLOADClick() { showChild(FormPAYLOAD); }
void TFormMAIN::WinMISCClick() { showChild(FormMISC); }
void TFormMAIN::WinCOMMENTClick() { showChild(FormREM); }
void TFormMAIN::WinBPClick() { showChild(FormBP); }
void TFormMAIN::ActionShowSTRINGExecute() { showChild(FormSTRLIST); }

void TFormMAIN::WinOPENClick() {
  // The scrape-point window is only restored when it is minimized; it is never created here.
  if (FormSCRPNT && FormSCRPNT->isMinimized()) FormSCRPNT->showNormal();
  // The box window comes last, so it ends in front. Disabled windows too.
  for (platform::MdiChildWindow* window : std::initializer_list<platform::MdiChildWindow*>{
           FormSTRLIST, FormBP, FormREM, FormMISC, FormPAYLOAD, FormHP, FormGUN, FormSYSTEM,
           FormBOXNO, FormBOX})
    if (window) window->showNormal();
  // Restoring a window that is already open neither raises nor activates
  // it: the box window is made the one in front and active in any case.
  showChild(FormBOX);
}

void TFormMAIN::WinCLOSEClick() {
  // Child windows are minimized rather than closed, so they stay available; only the scrape-point
  // window is really closed.
  for (platform::MdiChildWindow* window : childWindows()) window->showMinimized();
  if (FormSCRPNT) FormSCRPNT->close();
}

void TFormMAIN::WinSCRPNTClick() {
  // Created on first use inside the MDI area and reused afterwards.
  if (!FormSCRPNT) FormSCRPNT = new TFormSCRPNT(area_);
  FormSCRPNT->showNormal();
  area_->setActiveSubWindow(FormSCRPNT);
}

void TFormMAIN::ShowSCRAPEClick() {
  // The item's check mark has already flipped (a checkable action).
  if (FormBP) FormBP->FormResize();
}

void TFormMAIN::ShowPOLYClick() {
  // The model view, like the scrape points, is only redrawn; the tick has already changed.
  if (FormBP) FormBP->FormResize();
}

void TFormMAIN::WinARRANGEClick() { platform::arrangeIcons(area_); }

// ---------------------------------------------------------------- start-up end

void TFormMAIN::FinishStartUp(const std::vector<std::string>& args) {
  // Only the first argument is used, and only if it names an existing file.
  if (!args.empty() && platform::fileExists(args.front())) {
    // Made absolute: the path goes into the caption, the save dialog and the
    // history, which must still name the file when the program starts from
    // another folder. Only "." steps are dropped; ".." after a symbolic link
    // is not the lexical parent.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(args.front(), error);
    std::filesystem::path path;
    // Steps equal to "." are dropped. For example, "./a.dp" started from "/w" becomes "/w/a.dp".
    for (const auto& step : absolute)
      if (step != ".") path /= step;
    // If making the path absolute failed, the argument is used as given.
    if (error || path.empty()) path = args.front();
    platform::guarded([&] {
      platform::BusyCursor busy;
      OpenByExtension(path.string());
    });
  }
  // Unless SimVersion is "2", these four windows are minimized and disabled, and their Window-menu
  // items are disabled too.
  if (SimVersion != "2") {
    for (platform::MdiChildWindow* window :
         std::initializer_list<platform::MdiChildWindow*>{FormBOXNO, FormHP, FormPAYLOAD, FormMISC}) {
      if (!window) continue;
      window->showMinimized();
      window->setEnabled(false);
    }
    for (const char* name : {"WinBOXNO", "WinHARDPOINT", "WinPAYLOAD", "WinMISC"})
      item(name)->setEnabled(false);
  }
  // Icons are arranged last, so windows minimized above are lined up.
  WinARRANGEClick();
}

// ---------------------------------------------------------------- DocumentWindows

platform::TabControl* TFormMAIN::tabControl(TabList list) const {
  // Returns null when the owning window does not exist; the methods below then do nothing, or
  // report -1.
  switch (list) {
    case TabList::BOX: return FormBOX ? FormBOX->TabControlBOX : nullptr;
    case TabList::BOXMAP: return FormBOX ? FormBOX->TabControlBOXMAP : nullptr;
    case TabList::BOXNO: return FormBOXNO ? FormBOXNO->TabControlBOXNO : nullptr;
    case TabList::STRING: return FormSYSTEM ? FormSYSTEM->TabControlSTRING : nullptr;
    case TabList::EFFECT: return FormSYSTEM ? FormSYSTEM->TabControlEFFECT : nullptr;
    case TabList::GUNSTATION: return FormGUN ? FormGUN->TabControlGUNSTATION : nullptr;
    case TabList::GUN: return FormGUN ? FormGUN->TabControlGUN : nullptr;
    case TabList::HP: return FormHP ? FormHP->TabControlHP : nullptr;
    case TabList::PLPOINT: return FormPAYLOAD ? FormPAYLOAD->TabControlPLPOINT : nullptr;
    case TabList::PAYLOAD: return FormPAYLOAD ? FormPAYLOAD->TabControlPAYLOAD : nullptr;
  }
  return nullptr;
}

void TFormMAIN::clearTabs(TabList list) {
  if (auto* tabs = tabControl(list)) tabs->clearTabs();
}

void TFormMAIN::addTab(TabList list, const std::string& text) {
  // Tab texts pass through PathForScreen, as the captions do.
  if (auto* tabs = tabControl(list)) tabs->addTab(PathForScreen(text));
}

int TFormMAIN::tabIndex(TabList list) const {
  const auto* tabs = tabControl(list);
  return tabs ? tabs->tabIndex() : -1;
}

void TFormMAIN::setTabIndex(TabList list, int index) {
  if (auto* tabs = tabControl(list)) tabs->setTabIndex(index);
}

void TFormMAIN::runChange(TabList list) {
  // Runs the owning window's change handler directly, so its fields match the tab just selected in
  // code.
  switch (list) {
    case TabList::BOX: if (FormBOX) FormBOX->TabControlBOXChange(); break;
    case TabList::BOXMAP: if (FormBOX) FormBOX->TabControlBOXMAPChange(); break;
    case TabList::BOXNO: if (FormBOXNO) FormBOXNO->TabControlBOXNOChange(); break;
    case TabList::STRING: if (FormSYSTEM) FormSYSTEM->TabControlSTRINGChange(); break;
    case TabList::EFFECT: if (FormSYSTEM) FormSYSTEM->TabControlEFFECTChange(); break;
    case TabList::GUNSTATION: if (FormGUN) FormGUN->TabControlGUNSTATIONChange(); break;
    case TabList::GUN: if (FormGUN) FormGUN->TabControlGUNChange(); break;
    case TabList::HP: if (FormHP) FormHP->TabControlHPChange(); break;
    case TabList::PLPOINT: if (FormPAYLOAD) FormPAYLOAD->TabControlPLPOINTChange(); break;
    case TabList::PAYLOAD: if (FormPAYLOAD) FormPAYLOAD->TabControlPAYLOADChange(); break;
  }
}

void TFormMAIN::fillComboBoxHP() {
  if (FormPAYLOAD) FormPAYLOAD->FillComboBoxHP();
}

void TFormMAIN::showComments() {
  if (FormREM) FormREM->ShowLines();
}

void TFormMAIN::showMisc() {
  if (FormMISC) FormMISC->ShowLines();
}

void TFormMAIN::refreshStringList(StringListTab tab) {
  if (FormSTRLIST) FormSTRLIST->ShowList(static_cast<TFormSTRLIST::Tab>(tab));
}

void TFormMAIN::setEditText(PositionEdit edit, const std::string& text) {
  // The edit's own change handler stores the value and redraws.
  switch (edit) {
    case PositionEdit::BOX_LR1: if (FormBOX) FormBOX->EditLR1->setCodeText(text); break;
    case PositionEdit::BOX_LR2: if (FormBOX) FormBOX->EditLR2->setCodeText(text); break;
    case PositionEdit::HP_LR: if (FormHP) FormHP->EditLR->setCodeText(text); break;
  }
}

void TFormMAIN::redrawBluePrint() { RedrawBluePrint(); }

void TFormMAIN::setMainCaption(const std::string& caption) { setWindowTitle(PathForScreen(caption)); }

void TFormMAIN::setBluePrintCaption(const std::string& caption) {
  if (FormBP) FormBP->setWindowTitle(PathForScreen(caption));
}

void TFormMAIN::setOpenFileName(const std::string& path) { OpenDialog1.FileName = path; }

void TFormMAIN::setSaveFileName(const std::string& path) { SaveDialog1.FileName = path; }

// Both dialogs are pointed at the folder of the open file name.
void TFormMAIN::alignDialogFolders() {
  const std::string folder = FolderOf(OpenDialog1.FileName);
  OpenDialog1.InitialDir = folder;
  SaveDialog1.InitialDir = folder;
}

void TFormMAIN::clearScrapePoints() {
  // Unticks and disables the Show item and hides the scrape-point window item before the points
  // are reset.
  QAction* show = item("ShowSCRAPE");
  show->setChecked(false);
  show->setEnabled(false);
  item("WinSCRPNT")->setVisible(false);
  ResetScrapePoints();
}

void TFormMAIN::clearWireframe() {
  QAction* show = item("ShowPOLY");
  show->setChecked(false);
  show->setEnabled(false);
  {
    // As in ReadModelSequence, the change object covers only the table reset.
    MdlDataChange change;
    ResetModelTables();
  }
  HideMdlData();
  ClosePolygonDialog();
  // Without a model the caption names none, as after New.
  setBluePrintCaption("Blue Print");
  if (FormBP) FormBP->ShowAdrs->setVisible(false);
  if (FormBP) FormBP->FormResize();
}

void TFormMAIN::readScrapePoints(const std::string& path) {
  // When the read fails, nothing in the menus or the blueprint changes.
  if (!ReadScrapePoints(path)) return;
  QAction* show = item("ShowSCRAPE");
  show->setEnabled(true);
  show->setChecked(true);
  item("WinSCRPNT")->setVisible(true);
  if (FormBP) FormBP->RBSIDEClick();
}

void TFormMAIN::readModel(const std::string& path) {
  // Adds the busy cursor that ActionOPENExecute also sets around a read.
  platform::BusyCursor busy;
  ReadModelSequence(path);
}

}  // namespace voxa
