/*
 * Links families and groups of materials to one supplier, taking the two codes from edits that can
 * be typed in or filled through the shared search window. The family governs the group: while the
 * family reads as zero, the group is set back to 0 and locked. Leaving a field or picking from a
 * search refreshes the name shown beside it. Confirming turns the two codes into at most one call
 * of Incluir, where zero stands for the whole range, and then has the supplier screen reload its
 * groups. CodigoFornecedor has to be filled before a search or a confirmation, since both pass it
 * to the database.
 */
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo_Adiciona.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/DialogoFornecimento.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

TF_Entidade2_Fornecedor_Grupo_Adiciona *F_Entidade2_Fornecedor_Grupo_Adiciona = nullptr;

TF_Entidade2_Fornecedor_Grupo_Adiciona::TF_Entidade2_Fornecedor_Grupo_Adiciona(TComponent *AOwner)
    : TFilter5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_Grupo_Adiciona"));
    SetCaption(QStringLiteral("Família / Grupo"));
    SetBounds(0, 0, 460, 150);
    // Builds one row of caption, code edit, search button and name label, and hands the last three
    // controls back through the reference parameters. Control names grow from nome: "Familia"
    // gives edtFamilia, sbFamilia and lblNomeFamilia.
    auto linha = [this](const QString &rotulo, const QString &nome, int y, TEdit *&e, TSpeedButton *&b,
                        TLabel *&l, const QString &todos) {
        auto *r = Make<TLabel>(this, QStringLiteral("lbl") + nome, this);
        r->SetCaption(rotulo);
        r->SetBounds(8, y + 3, 60, 15);
        e = Make<TEdit>(this, QStringLiteral("edt") + nome, this);
        e->SetBounds(70, y, 70, 21);
        e->SetText(QStringLiteral("0"));
        b = Make<TSpeedButton>(this, QStringLiteral("sb") + nome, this);
        b->SetBounds(142, y, 23, 22);
        l = Make<TLabel>(this, QStringLiteral("lblNome") + nome, this);
        l->SetBounds(170, y + 3, 280, 15);
        l->SetCaption(todos);
        TSpeedButton *botao = b;
        e->OnKeyDown = [botao](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) botao->Click();
        };
    };
    linha(QStringLiteral("Família"), QStringLiteral("Familia"), 50, edtFamilia, sbFamilia, lblNomeFamilia,
          QStringLiteral("<Todas>"));
    linha(QStringLiteral("Grupo"), QStringLiteral("Grupo"), 80, edtGrupo, sbGrupo, lblNomeGrupo,
          QStringLiteral("<Todos>"));
    // Wired after both rows exist, because the family's handlers also touch the group's controls.
    edtFamilia->OnChange = [this](TObject *s) { edtFamiliaChange(s); };
    edtFamilia->OnExit = [this](TObject *s) { edtFamiliaExit(s); };
    edtGrupo->OnExit = [this](TObject *s) { edtGrupoExit(s); };
    sbFamilia->OnClick = [this](TObject *s) { sbFamiliaClick(s); };
    sbGrupo->OnClick = [this](TObject *s) { sbGrupoClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

TF_Entidade2_Fornecedor_Grupo_Adiciona::~TF_Entidade2_Fornecedor_Grupo_Adiciona() {
    // The global may already point at another instance, so it is cleared only while it still
    // refers to this one.
    if (F_Entidade2_Fornecedor_Grupo_Adiciona == this) F_Entidade2_Fornecedor_Grupo_Adiciona = nullptr;
}

double TF_Entidade2_Fornecedor_Grupo_Adiciona::Familia() const {
    return edtFamilia->Text().trimmed().toDouble();
}

double TF_Entidade2_Fornecedor_Grupo_Adiciona::Grupo() const {
    return edtGrupo->Text().trimmed().toDouble();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::HabilitaGrupo(bool sim) {
    edtGrupo->SetEnabled(sim);
    edtGrupo->SetColor(sim ? clWindow : clMenu);
    sbGrupo->SetEnabled(sim);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::FormShow(TObject *) {
    HabilitaGrupo(false);
}

// Runs on each change of the text, so it makes no database call: the name falls back to <Todas>
// until edtFamiliaExit fetches the real one.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtFamiliaChange(TObject *) {
    if (Familia() != 0) {
        HabilitaGrupo(true);
        lblNomeFamilia->SetCaption(QStringLiteral("<Todas>"));
        return;
    }
    // A group has meaning only inside a family, so its code is zeroed before the field is locked.
    // A leftover group 5 with family 0 would match none of the cases in SpeedButton2Click.
    edtGrupo->SetText(QStringLiteral("0"));
    lblNomeGrupo->SetCaption(QStringLiteral("<Todos>"));
    lblNomeFamilia->SetCaption(QStringLiteral("<Todas>"));
    HabilitaGrupo(false);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtFamiliaExit(TObject *) {
    if (Familia() != 0) {
        lblNomeFamilia->SetCaption(BuscaCampo(QStringLiteral("VORNA_MAT.FAMILIA"), QStringLiteral("NOME"),
                                              QStringLiteral("CODIGO_FAMILIA"), {}, Familia())
                                       .toString());
        return;
    }
    lblNomeFamilia->SetCaption(QStringLiteral("<Todas>"));
    HabilitaGrupo(false);
    if (edtFamilia->CanFocus()) edtFamilia->SetFocus();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtGrupoExit(TObject *) {
    if (Grupo() <= 0) {
        lblNomeGrupo->SetCaption(QStringLiteral("<Todos>"));
        return;
    }
    lblNomeGrupo->SetCaption(fornecedor::NomeGrupo(Familia(), Grupo()));
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbFamiliaClick(TObject *) {
    if (!F_PesquisaGlobal) return;
    // families with an active group the supplier does not serve yet
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT DISTINCT F.CODIGO_FAMILIA AS \"Código\", F.NOME AS \"Familia\" FROM VORNA_MAT.FAMILIA F JOIN "
        "VORNA_MAT.GRUPO G ON G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND G.ATIVO = 1 WHERE NOT EXISTS (SELECT 1 "
        "FROM VORNA_MAT.GRUPO_FORNECEDOR X WHERE X.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND "
        "X.CODIGO_FAMILIA = "
        "G.CODIGO_FAMILIA AND X.CODIGO_GRUPO = G.CODIGO_GRUPO) ORDER BY 1"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor);
    // Picks the list's first column, CODIGO_FAMILIA, as the value that goes into the edit.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    edtFamilia->SetText(v.toString());
    // Setting the text from code does not leave the field, so the exit handler is called by hand
    // to fetch the name.
    edtFamiliaExit(edtFamilia);
}

// The list is limited to one family, so a family code above zero is required before the search
// opens. It offers the active groups of that family that have no link to this supplier yet.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbGrupoClick(TObject *) {
    if (Familia() <= 0) {
        Application->MessageBox(QStringLiteral("O código da família não é válido."),
                                QStringLiteral("Mensagem"), MB_OK | MB_ICONINFORMATION);
        if (edtFamilia->CanFocus()) edtFamilia->SetFocus();
        return;
    }
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT G.CODIGO_GRUPO AS \"Código\", G.NOME AS \"Grupo\" FROM VORNA_MAT.GRUPO G WHERE "
        "G.CODIGO_FAMILIA "
        "= :CODIGO_FAMILIA AND G.ATIVO = 1 AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.GRUPO_FORNECEDOR X WHERE "
        "X.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND X.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND X.CODIGO_GRUPO "
        "= "
        "G.CODIGO_GRUPO) ORDER BY G.CODIGO_GRUPO, G.CODIGO_FAMILIA"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(Familia());
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    edtGrupo->SetText(v.toString());
    edtGrupoExit(edtGrupo);
}

// The arguments come as group, supplier, family, while the statement binds family, supplier,
// group. All three are doubles, so a swapped pair would still compile. The call runs under its own
// savepoint after IniciaTransacao, and no commit is issued here.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::Incluir(double codigo_grupo, double codigo_fornecedor,
                                                     double codigo_familia) {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("inclui_grupos"), [&] {
        db->Execute(QStringLiteral("SELECT pkg_grupo_fornecedor.incluir(p_codigo_familia => $1, "
                                   "p_codigo_fornecedor => $2, p_codigo_grupo => $3)"),
                    {codigo_familia, codigo_fornecedor, codigo_grupo});
    });
}

// Family 3 with group 7 links that pair without asking. Family 3 with group 0 asks first and then
// sends group 0, and 0 with 0 asks and sends two zeros.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::SpeedButton2Click(TObject *Sender) {
    TFilter5::SpeedButton2Click(Sender);
    const double familia = Familia(), grupo = Grupo();
    if (familia > 0 && grupo > 0) {
        Incluir(grupo, CodigoFornecedor, familia);
    } else if (familia > 0) {
        if (MessageDlg(QStringLiteral("Deseja incluir todos os registros da familia \"") +
                           lblNomeFamilia->Caption() + QStringLiteral("\" ?"),
                       mtInformation, mbYesNo) == mrYes)
            Incluir(0, CodigoFornecedor, familia);
    } else if (familia == 0 && grupo == 0) {
        if (MessageDlg(QStringLiteral("Deseja incluir todas as familias e grupos ?"), mtInformation,
                       mbYesNo) == mrYes)
            Incluir(0, CodigoFornecedor, 0);
    }
    // Reached in each case, also after a question answered with No.
    if (F_Entidade2_Fornecedor) F_Entidade2_Fornecedor->AbreGrupos();
}
