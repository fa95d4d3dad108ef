#include "frame/forms/C_DetailGrid2.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

#include <memory>

using namespace ui;

DireitosTela LeDireitos(const QString &tela) {
    DireitosTela d;
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = QStringLiteral("Data_Base");
    // the stand-in package answers for the screen named in the session
    q->SQL() << QStringLiteral("SELECT pkg_vorna.set_form(:pForm) FROM DUAL");
    q->ParamByName(QStringLiteral("pForm")).SetAsString(tela);
    q->Open();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT COALESCE(pkg_vorna.get_no_insert(), 0) AS NO_INSERT,")
             << QStringLiteral("       COALESCE(pkg_vorna.get_no_update(), 0) AS NO_UPDATE,")
             << QStringLiteral("       COALESCE(pkg_vorna.get_no_delete(), 0) AS NO_DELETE")
             << QStringLiteral("  FROM DUAL");
    q->Open();
    d.NO_Insert = q->FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    d.NO_Update = q->FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    d.NO_Delete = q->FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    q->Close();
    return d;
}

// ---------------------------------------------------------------- common part

TDetailGridBase::TDetailGridBase(TComponent *AOwner, bool nova) : TForm(AOwner), SavedObjects(513) {
    KeyPreview = true;
    Position = poScreenCenter;
    SetBorderIcons(biSystemMenu | biMinimize);

    Panel_ToolBar = basecomum::BarraFerramentas(this);
    Panel_ToolBar->SetColor(clWhite);
    B_Novo = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                   nova ? QStringLiteral("Gravar e inserir um registro")
                                        : QStringLiteral("Grava e insere um novo registro"),
                                   2);
    B_Grava = basecomum::BotaoBarra(
        this, Panel_ToolBar, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
        nova ? QStringLiteral("Gravar e fechar a tela") : QStringLiteral("Grava e fecha a tela"), 64);
    B_Sair = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   nova ? QStringLiteral("Fechar a janela") : QStringLiteral("Fechar a tela"),
                                   126);

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Novo1 =
        AddItem(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"));
    Grava1 = AddItem(this, PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                     QStringLiteral("Ctrl+S"));
    Sair1 =
        AddItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Esc"));
    PopupMenu = PopupMenu1;
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = AddItem(this, PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                        QStringLiteral("Ins"));
    Modifica1 = AddItem(this, PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                        nova ? QStringLiteral("Enter") : QStringLiteral("Alt+Enter"));
    Exclui1 = AddItem(this, PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                      QStringLiteral("Ctrl+Del"));

    OnCommit = [](bool) {};
    // handlers through virtual methods, so a derived screen's override runs
    B_Novo->OnClick = [this](TObject *s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](TObject *s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject *s) { Novo1Click(s); };
    Grava1->OnClick = [this](TObject *s) { Grava1Click(s); };
    Sair1->OnClick = [this](TObject *s) { Sair1Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

QString TDetailGridBase::TelaDireitos() const {
    if (auto *f = dynamic_cast<TCustomForm *>(Owner())) return f->className();
    return className();
}

void TDetailGridBase::FormCreate(TObject *) {
    // a screen that set its hook in its constructor keeps it
    if (!OnCommit) OnCommit = [](bool) {};
}

void TDetailGridBase::LeDireitosDaTela() {
    const DireitosTela d = LeDireitos(TelaDireitos());
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TDetailGridBase::RestauraObjetos() {
    if (SavedObjectsCount != 0) OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject &s = SavedObjects[size_t(i)];
        if (s.SavedClass == QLatin1String("TSpeedButton")) {
            if (auto *b = dynamic_cast<TControl *>(s.SavedObject)) b->SetEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TMenuItem")) {
            if (auto *m = dynamic_cast<TMenuItem *>(s.SavedObject)) m->SetEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TDBGrid")) {
            if (auto *g = dynamic_cast<TCustomDBGrid *>(s.SavedObject)) g->SetReadOnly(s.ReadOnly);
        }
        s = TSavedObject();
    }
    SavedObjects[0] = TSavedObject();
    SavedObjectsCount = 0;
}

void TDetailGridBase::SalvaObjetos() {
    // A view not yet undone is put back first, so the states recorded are the
    // real ones and the next NovoRegistro enables what was enabled.
    RestauraObjetos();
    BringToFront();
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    auto guarda = [this](TComponent *c) -> TSavedObject & {
        if (size_t(SavedObjectsCount) >= SavedObjects.size()) SavedObjects.resize(SavedObjects.size() + 64);
        TSavedObject &s = SavedObjects[size_t(SavedObjectsCount++)];
        s.SavedObject = c;
        s.SavedClass = c->className();
        return s;
    };
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent *c = Components(i);
        if (c->ClassNameIs(QStringLiteral("TSpeedButton"))) {
            if (c == B_Sair) continue;
            auto *b = static_cast<TControl *>(c);
            guarda(c).Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (c->ClassNameIs(QStringLiteral("TMenuItem"))) {
            if (c == Sair1) continue;
            auto *m = static_cast<TMenuItem *>(c);
            guarda(c).Enabled = m->Enabled();
            m->SetEnabled(false);
        } else if (c->ClassNameIs(QStringLiteral("TDBGrid"))) {
            auto *g = static_cast<TCustomDBGrid *>(c);
            guarda(c).ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        }
    }
    SaveObjectsNow = false;
}

void TDetailGridBase::CancelaPendente() {
    basecomum::CancelaEdicao(MainTable);
}

void TDetailGridBase::MostraEditando() {
    try {
        ShowModal();
    } catch (...) {
        CancelaPendente();
        throw;
    }
    CancelaPendente();
}

void TDetailGridBase::NovoRegistro(data::TQuery *Query) {
    MainTable = Query;
    LeDireitosDaTela();
    RestauraObjetos();
    SaveObjectsNow = false;
    NovoVirtual();
    MostraEditando();
}

void TDetailGridBase::AlteraRegistro(data::TQuery *Query) {
    MainTable = Query;
    LeDireitosDaTela();
    if (!OnShow && SavedObjectsCount != 0) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    MostraEditando();
}

void TDetailGridBase::Altera() {
    if (MainTable && !basecomum::EmEdicao(MainTable)) MainTable->Edit();
}

void TDetailGridBase::Cancela() {
    if (!MainTable) return;
    CancelaPendente();
    if (MainTable->CachedUpdates) MainTable->CancelUpdates();
}

void TDetailGridBase::EmTransacao(bool exclusao) {
    data::TDatabase *db = MainTable->Database();
    try {
        if (!db->InTransaction()) db->StartTransaction();
        if (exclusao)
            MainTable->Delete();
        else
            MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(exclusao);
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        // a refused save goes back to editing; a refused delete drops the cache
        if (exclusao)
            Cancela();
        else
            Altera();
        throw;
    }
    MainTable->CommitUpdates();
}

void TDetailGridBase::DoGrava() {
    EmTransacao(false);
}

void TDetailGridBase::VerificaDireitoExcluir() {
    // the browse screen keeps its delete button off without the right; the
    // delete itself refuses too, whoever calls it
    LeDireitosDaTela();
    if (NO_Delete) {
        MessageDlg(QStringLiteral("Usuário sem permissão para excluir registros desta tela."), mtWarning,
                   {mbOK});
        data::Abort();
    }
}

void TDetailGridBase::DoExclui(data::TQuery *Query) {
    MainTable = Query;
    EmTransacao(true);
}

void TDetailGridBase::MostraSemGravar(data::TQuery *Query, bool gravaDepois, bool novoDepois) {
    MainTable = Query;
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    auto devolve = [&] {
        B_Grava->SetEnabled(gravaDepois);
        Grava1->SetEnabled(gravaDepois);
        B_Novo->SetEnabled(novoDepois);
        Novo1->SetEnabled(novoDepois);
    };
    try {
        ShowModal();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridBase::B_SairClick(TObject *) {
    Close();
}
void TDetailGridBase::Novo1Click(TObject *) {
    B_Novo->Click();
}
void TDetailGridBase::Grava1Click(TObject *) {
    B_Grava->Click();
}
void TDetailGridBase::Sair1Click(TObject *) {
    B_Sair->Click();
}

void TDetailGridBase::FormKeyPress(TObject *, char &Key) {
    basecomum::EnterComoTab(this, Key, true);
}

void TDetailGridBase::FormActivate(TObject *) {
    if (SaveObjectsNow) SalvaObjetos();
}

void TDetailGridBase::FormClose(TObject *, TCloseAction &Action) {
    // rows typed into the window's grids count as changes too
    const std::vector<data::TDataSet *> linhas =
        NO_Update ? std::vector<data::TDataSet *>{} : basecomum::LinhasPendentes(this, MainTable);
    const bool registro = MainTable && !NO_Update && MainTable->CachedUpdates &&
                          (MainTable->UpdatesPending() || RegistroAlterado(MainTable));
    if (!registro && linhas.empty()) return;
    switch (MessageDlg(TextoGravar(), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        try {
            if (registro)
                GravaVirtual();
            else
                basecomum::GravaLinhasPendentes(this, MainTable);
        } catch (...) {
            Action = caNone;
            throw;
        }
        break;
    case mrNo:
        for (data::TDataSet *ds : linhas) basecomum::CancelaEdicao(ds);
        if (registro) Cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

// ---------------------------------------------------------------- TF_DetailGrid2

TF_DetailGrid2::TF_DetailGrid2(TComponent *AOwner) : TDetailGridBase(AOwner, false) {
    SetName(QStringLiteral("F_DetailGrid2"));
}

QString TF_DetailGrid2::TextoExcluir() const {
    return QStringLiteral("Deseja excluir registro?");
}
QString TF_DetailGrid2::TextoGravar() const {
    return QStringLiteral("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid2::ExcluiRegistro(data::TQuery *Query) {
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    DoExclui(Query);
}

void TF_DetailGrid2::ConsultaRegistro(data::TQuery *Query) {
    MostraSemGravar(Query, true, true);
}

void TF_DetailGrid2::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    DoGrava();
}

void TF_DetailGrid2::ExecutaOnExit() {
    // what was typed into a grid's row is posted with everything else
    basecomum::GravaLinhasPendentes(this, MainTable);
    auto *e = dynamic_cast<TDBEdit *>(ActiveControl());
    if (!e) return;
    TNotifyEvent saida = e->OnExit;
    e->OnExit = nullptr;
    try {
        SetActiveControl(nullptr);
        if (saida) saida(e);
    } catch (...) {
        e->OnExit = saida;
        if (e->CanFocus()) e->SetFocus();
        throw;
    }
    e->OnExit = saida;
    if (e->CanFocus()) e->SetFocus();
}

void TF_DetailGrid2::FormShow(TObject *) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (...) {
    }
}

void TF_DetailGrid2::B_NovoClick(TObject *) {
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid2::B_GravaClick(TObject *) {
    Grava();
    Close();
}
