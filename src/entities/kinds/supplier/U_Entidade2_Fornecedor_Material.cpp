/*
 * Edits one material that a supplier supplies, reading it through a view and writing it to
 * MATERIAL_FORNECEDOR with the statements kept in upd. PreparaDetalhe has to run before the form
 * is used: it stores supplier, family and group, opens the query and, when asked, starts a new
 * row. Those three values are then used by the new row handler, the material search and NovaLinha.
 * SaidaMaterial keeps the material's name and the default supplier code in step with the row, and
 * is called on showing, on leaving a field, on a data change and after a search.
 */
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Material.h"

#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QScopeGuard>

using namespace ui;

TF_Entidade2_Fornecedor_Material *F_Entidade2_Fornecedor_Material = nullptr;

namespace {
// Columns written by both the insert and the update. CODIGO_FORNECEDOR has to stay first, because
// the constructor drops the first assignment to keep the supplier out of the update.
const QStringList &Colunas() {
    static const QStringList c = {
        "CODIGO_FORNECEDOR", "CODIGO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "CODIGO_MATERIAL_FORNECEDOR",
        "DESCRICAO",         "CATEGORIA",       "SUBCATEGORIA",          "GRUPO",
        "SUBGRUPO"};
    return c;
}
} // namespace

TF_Entidade2_Fornecedor_Material::TF_Entidade2_Fornecedor_Material(TComponent *AOwner)
    : TF_DialogoFornecimento(AOwner, QStringLiteral("MAT0166_0001"),
                             QStringLiteral("Este material já está cadastrado."),
                             QStringLiteral("Erro durante a gravação dos dados.")),
      qryUnidade(std::make_unique<data::TQuery>()), dsUnidade(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_Material"));
    SetCaption(QStringLiteral("Material"));
    SetBounds(0, 0, 560, 330);
    // The view adds NOME_MATERIAL to the columns of the table. It is missing from Colunas() on
    // purpose of the statements below, which write to the table alone.
    qry->SQL() << QStringLiteral(
        "SELECT SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CATEGORIA, SUBCATEGORIA, GRUPO, SUBGRUPO, NOME_MATERIAL FROM "
        "VORNA_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_MATERIAL = "
        ":CODIGO_MATERIAL");
    {
        QStringList sets, valores;
        // Each column gives an assignment for the update and a parameter for the insert: DESCRICAO
        // yields "DESCRICAO = :DESCRICAO" and ":DESCRICAO".
        for (const QString &c : Colunas()) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        // Names and values are joined from lists in the same order, with the key ahead of both, so
        // each value meets its own column.
        upd->InsertSQL << QStringLiteral(
                              "INSERT INTO VORNA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, ") +
                              Colunas().join(QStringLiteral(", ")) +
                              QStringLiteral(") VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, ") +
                              valores.join(QStringLiteral(", ")) + QLatin1Char(')');
        // the supplier stays; the eight editable columns change
        sets.removeFirst();
        // The OLD_ prefix asks for the value the row had when it was read, so the row is found by
        // its stored key.
        upd->ModifySQL
            << QStringLiteral("UPDATE VORNA_MAT.MATERIAL_FORNECEDOR SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(
                       " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR");
        upd->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_MAT.MATERIAL_FORNECEDOR WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = "
            ":OLD_SEQUENCIAL_MATERIAL_FORNECEDOR");
    }
    // Reads fornecedor_ when a row is created, not when the handler is set, so it picks up the
    // supplier of the latest PreparaDetalhe.
    qry->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_MATERIAL_FORNECEDOR"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor_);
    };
    qryUnidade->SQL() << QStringLiteral(
        "SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM VORNA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO");
    dsUnidade->SetDataSet(qryUnidade.get());

    // The control's name is the caption without its spaces, so "Unidade Medida" becomes
    // lblUnidadeMedida; two equal captions would give two equal names.
    auto rotulo = [this](const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), this);
        l->SetCaption(t);
        l->SetBounds(x, y, 200, 15);
    };
    // An edit made here calls SaidaMaterial when it is left and opens the material search on F3,
    // whichever column it is bound to.
    auto edit = [this](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        e->OnExit = [this](TObject *) { SaidaMaterial(); };
        e->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) sbMaterial->Click();
        };
        return e;
    };
    rotulo(QStringLiteral("Material"), 8, 44);
    dbeMaterial = edit(QStringLiteral("dbeMaterial"), QStringLiteral("CODIGO_MATERIAL"), 8, 60, 80);
    sbMaterial = Make<TSpeedButton>(this, QStringLiteral("sbMaterial"), this);
    sbMaterial->SetBounds(90, 60, 23, 22);
    lblNomeMaterial = Make<TLabel>(this, QStringLiteral("lblNomeMaterial"), this);
    lblNomeMaterial->SetBounds(118, 63, 420, 15);
    rotulo(QStringLiteral("Código Material no Fornecedor"), 8, 88);
    dbeCodigoFornecedor = edit(QStringLiteral("dbeCodigoFornecedor"),
                               QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"), 8, 104, 160);
    rotulo(QStringLiteral("Descrição"), 180, 88);
    dbeDescricao = edit(QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 180, 104, 360);
    dbeDescricao->SetMaxLength(40);
    // The description alone gives up both shared handlers: leaving it looks nothing up, and F3
    // does not open the material search.
    dbeDescricao->OnExit = nullptr;
    dbeDescricao->OnKeyDown = nullptr;
    rotulo(QStringLiteral("Unidade Medida"), 8, 132);
    dblUnidade = Make<TDBLookupComboBox>(this, QStringLiteral("dblUnidade"), this);
    dblUnidade->SetDataSource(ds.get());
    dblUnidade->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    dblUnidade->SetListSource(dsUnidade.get());
    dblUnidade->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
    dblUnidade->ListField = QStringLiteral("DESCRICAO");
    dblUnidade->SetBounds(8, 148, 200, 21);
    rotulo(QStringLiteral("Categoria"), 8, 176);
    dbeCategoria = edit(QStringLiteral("dbeCategoria"), QStringLiteral("CATEGORIA"), 8, 192, 260);
    rotulo(QStringLiteral("Subcategoria"), 280, 176);
    dbeSubcategoria = edit(QStringLiteral("dbeSubcategoria"), QStringLiteral("SUBCATEGORIA"), 280, 192, 260);
    rotulo(QStringLiteral("Grupo"), 8, 220);
    dbeGrupo = edit(QStringLiteral("dbeGrupo"), QStringLiteral("GRUPO"), 8, 236, 260);
    rotulo(QStringLiteral("Subgrupo"), 280, 220);
    dbeSubgrupo = edit(QStringLiteral("dbeSubgrupo"), QStringLiteral("SUBGRUPO"), 280, 236, 260);
    sbMaterial->OnClick = [this](TObject *s) { sbMaterialClick(s); };
    FirstTabField = dbeMaterial;
}

TF_Entidade2_Fornecedor_Material::~TF_Entidade2_Fornecedor_Material() {
    if (F_Entidade2_Fornecedor_Material == this) F_Entidade2_Fornecedor_Material = nullptr;
    // The data source lets go of qryUnidade before either object is destroyed.
    dsUnidade->SetDataSet(nullptr);
}

// Opens the row of one supplier and material, and keeps the family and group that limit the search
// in sbMaterialClick.
void TF_Entidade2_Fornecedor_Material::PreparaDetalhe(double CFornec, double CFamilia, bool Insere,
                                                      double CMaterial, double CGrupo) {
    fornecedor_ = CFornec;
    familia_ = CFamilia;
    grupo_ = CGrupo;
    qry->Close();
    qry->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CFornec);
    qry->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(CMaterial);
    qry->Open();
    MainTable = qry.get();
    // Comes last because the insert fires OnNewRecord, which needs the open query and the supplier
    // stored above.
    if (Insere) qry->Insert();
}

void TF_Entidade2_Fornecedor_Material::FormShow(TObject *) {
    // Reopened at each show, so units added meanwhile appear in the list.
    qryUnidade->Close();
    qryUnidade->Open();
    dblUnidade->ReloadList();
    // a material already linked keeps its code; only the supplier's data change
    const bool modifica = F_Entidade2_Fornecedor && F_Entidade2_Fornecedor->modifica;
    dbeMaterial->SetReadOnly(modifica);
    dbeMaterial->SetEnabled(!modifica);
    sbMaterial->SetEnabled(!modifica);
    TWinControl *foco = modifica ? static_cast<TWinControl *>(dbeCodigoFornecedor) : dbeMaterial;
    // A control that refuses the focus must not keep the form from showing, so the exception is
    // dropped.
    try {
        if (foco->CanFocus()) foco->SetFocus();
    } catch (...) {
    }
    SaidaMaterial();
}

// Passes -1 because a new row has no material yet, and keeps the supplier, family and group of the
// previous one.
void TF_Entidade2_Fornecedor_Material::NovaLinha() {
    PreparaDetalhe(fornecedor_, familia_, true, -1, grupo_);
}

void TF_Entidade2_Fornecedor_Material::AtualizaChamador() {
    if (F_Entidade2_Fornecedor)
        F_Entidade2_Fornecedor->AtualizaGridMaterial(
            qry->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
            qry->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat());
}

void TF_Entidade2_Fornecedor_Material::DadosMudaram() {
    TF_DialogoFornecimento::DadosMudaram();
    SaidaMaterial();
}

void TF_Entidade2_Fornecedor_Material::SaidaMaterial() {
    // The label is still null while the constructor builds the controls, and saindo_ turns back a
    // call nested in this one, such as through DadosMudaram.
    if (saindo_ || !qry->Active() || !lblNomeMaterial) return;
    saindo_ = true;
    // Resets the flag on an exception too; left set, it would make later calls return at once.
    auto volta = qScopeGuard([this] { saindo_ = false; });
    const QString material = qry->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString().trimmed();
    lblNomeMaterial->SetCaption(material.isEmpty()
                                    ? QString()
                                    : BuscaCampo(QStringLiteral("VORNA_MAT.MATERIAL"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_MATERIAL"), {}, material)
                                          .toString());
    // The material's own code serves as the supplier's code until one is given: material 150 with
    // an empty supplier code yields 150, while a code already typed stays.
    if (Editando() && !material.isEmpty() &&
        qry->FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString().isEmpty())
        qry->FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(material);
}

// F3 arrives here through Click, so the button's state is tested again before the search opens.
void TF_Entidade2_Fornecedor_Material::sbMaterialClick(TObject *) {
    if (!sbMaterial->Enabled() || !F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT NOME AS \"Nome\", CODIGO_MATERIAL AS \"Código\" FROM VORNA_MAT.MATERIAL WHERE CODIGO_FAMILIA "
        "= "
        ":CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO AND NOME LIKE :WordSearch ORDER BY NOME"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(familia_);
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_GRUPO")).SetValue(grupo_);
    // Here the name comes first in the list, so the code is column 2.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    // A row that is only being viewed has to enter edit before its field is written; waiting for
    // the pick leaves it untouched when the search returns nothing.
    if (!Editando()) qry->Edit();
    qry->FieldByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(v);
    SaidaMaterial();
}
