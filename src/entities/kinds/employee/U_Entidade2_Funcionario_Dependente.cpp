/*
 * Edits a single dependant through the cached-update query inherited from the base dialog. The
 * caller opens the row with PreparaDetalhe or PreparaDetalheAltera before showing the form, since
 * FormShow sets up the controls from the row already loaded. Typed nationality and marital status
 * codes live in joined fields; AtualizaNome turns them into descriptions on screen, and BeforePost
 * turns them into the ids that are stored. Saving itself is the base class's GravaLinha, which
 * calls back AtualizaChamador after the commit.
 */
#include "entities/kinds/employee/U_Entidade2_Funcionario_Dependente.h"

#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

TF_Entidade2_Funcionario_Dependente *F_Entidade2_Funcionario_Dependente = nullptr;

namespace {
// The dependant's columns the dialog writes (the key apart).
const QStringList &Colunas() {
    // This one list feeds both the INSERT and the UPDATE, so a column added here is written by
    // both. Each name must also be a field of the SELECT, because the statements take their
    // parameters from fields of the same name. The joined codes and descriptions are left out
    // since they belong to other tables.
    static const QStringList c = {"CODIGO_FUNCIONARIO",
                                  "NOME",
                                  "ID_NACIONALIDADE",
                                  "DATA_NASCIMENTO",
                                  "LOCAL_NASCIMENTO",
                                  "GRAU_PARENTESCO",
                                  "SEXO",
                                  "ID_ESTADO_CIVIL",
                                  "CPF",
                                  "DATA_ENTREGA_CERTIDAO",
                                  "CARTORIO",
                                  "NUMERO_REGISTRO",
                                  "NUMERO_LIVRO",
                                  "NUMERO_FOLHA",
                                  "DEPENDE_SALARIO_FAMILIA",
                                  "DEPENDE_IMPOSTO_RENDA",
                                  "DEPENDE_PLANO_SAUDE",
                                  "UF",
                                  "DATA_FREQUENCIA_ESCOLAR",
                                  "DATA_ULTIMA_VACINACAO"};
    return c;
}
} // namespace

// The last three arguments are empty on purpose of the base class's rules: with no sequence name
// GravaLinha keeps the row's key instead of drawing a new one at each save, and with no constraint
// name a database error is shown with its own text. The key is drawn once, in AfterInsert below.
TF_Entidade2_Funcionario_Dependente::TF_Entidade2_Funcionario_Dependente(TComponent *AOwner)
    : TF_DialogoFuncionario(AOwner, QStringLiteral("VORNA_RH.DEPENDENTE"), QStringLiteral("ID_DEPENDENTE"),
                            QString(), QString(), QString()) {
    SetName(QStringLiteral("F_Entidade2_Funcionario_Dependente"));
    SetCaption(QStringLiteral("Detalhes do Dependente"));
    SetBounds(0, 0, 640, 470);
    B_Novo->SetVisible(true);
    // a dependant whose nationality, marital status or state is empty is
    // still found (outer joins), its descriptions empty
    qryLinha->SQL() << QStringLiteral(
        "SELECT D.*, E.NOME AS NOME_ESTADO, N.CODIGO_NACIONALIDADE, N.DESCRICAO AS DESCRICAO_NACIONALIDADE, "
        "C.CODIGO_ESTADO_CIVIL, C.DESCRICAO AS DESCRICAO_ESTADO_CIVIL FROM VORNA_RH.DEPENDENTE D LEFT JOIN "
        "VORNA_MAT.ESTADO E ON E.UF = D.UF LEFT JOIN VORNA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = "
        "D.ID_NACIONALIDADE LEFT JOIN VORNA_RH.ESTADO_CIVIL C ON C.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL WHERE "
        "D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND D.ID_DEPENDENTE = :ID_DEPENDENTE");
    {
        // For NOME the loop yields "NOME = :NOME" for the UPDATE and ":NOME" for the VALUES list.
        // The values must stay in the order of Colunas(), which the INSERT joins as its column
        // list.
        QStringList sets, valores;
        for (const QString &c : Colunas()) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        usqlLinha->InsertSQL << QStringLiteral("INSERT INTO VORNA_RH.DEPENDENTE (ID_DEPENDENTE, ") +
                                    Colunas().join(QStringLiteral(", ")) +
                                    QStringLiteral(") VALUES (:ID_DEPENDENTE, ") +
                                    valores.join(QStringLiteral(", ")) + QLatin1Char(')');
        // The row is found by the key as it was read (OLD_), and ID_DEPENDENTE is not in the SET
        // list, so an update never changes a dependant's key.
        usqlLinha->ModifySQL << QStringLiteral("UPDATE VORNA_RH.DEPENDENTE SET ") +
                                    sets.join(QStringLiteral(", ")) +
                                    QStringLiteral(" WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE");
        usqlLinha->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_RH.DEPENDENTE WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE");
    }
    dbeCodigo->SetName(QStringLiteral("dbeCodigo"));
    dbeCodigo->SetDataField(QStringLiteral("ID_DEPENDENTE"));
    // The code comes from the sequence and is never typed, so the inherited edit becomes a plain
    // display, and the search button and name label beside it are hidden.
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetColor(clBtnFace);
    sbPesquisa->SetVisible(false);
    lbNome->SetVisible(false);
    // The component name is derived from the caption without its spaces: "Estado Civil" becomes
    // "lblEstadoCivil".
    auto rotulo = [this](const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), this);
        l->SetCaption(t);
        l->SetBounds(x, y, 160, 15);
    };
    auto edit = [this](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(dsLinha.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    rotulo(QStringLiteral("Código"), 8, 48);
    rotulo(QStringLiteral("Nome"), 110, 48);
    dbeNome = edit(QStringLiteral("dbeNome"), QStringLiteral("NOME"), 110, 64, 400);
    rotulo(QStringLiteral("Nacionalidade"), 8, 92);
    // The edit is bound to the joined code, not to ID_NACIONALIDADE. What the user types reaches
    // the table only through the lookup in BeforePost; the same holds for the marital status.
    dbeNacionalidade =
        edit(QStringLiteral("dbeNacionalidade"), QStringLiteral("CODIGO_NACIONALIDADE"), 8, 108, 60);
    edit(QStringLiteral("dbeDescricaoNacionalidade"), QStringLiteral("DESCRICAO_NACIONALIDADE"), 70, 108, 200)
        ->SetReadOnly(true);
    rotulo(QStringLiteral("Estado Civil"), 290, 92);
    dbeEstadoCivil =
        edit(QStringLiteral("dbeEstadoCivil"), QStringLiteral("CODIGO_ESTADO_CIVIL"), 290, 108, 60);
    edit(QStringLiteral("dbeDescricaoEstadoCivil"), QStringLiteral("DESCRICAO_ESTADO_CIVIL"), 352, 108, 200)
        ->SetReadOnly(true);
    rotulo(QStringLiteral("Nascimento"), 8, 136);
    edit(QStringLiteral("dbeNascimento"), QStringLiteral("DATA_NASCIMENTO"), 8, 152, 100);
    rotulo(QStringLiteral("Local Nascimento"), 120, 136);
    edit(QStringLiteral("dbeLocalNascimento"), QStringLiteral("LOCAL_NASCIMENTO"), 120, 152, 200);
    rotulo(QStringLiteral("CPF"), 330, 136);
    dbeCPF = edit(QStringLiteral("dbeCPF"), QStringLiteral("CPF"), 330, 152, 130);
    rotulo(QStringLiteral("UF"), 470, 136);
    dbeUF = edit(QStringLiteral("dbeUF"), QStringLiteral("UF"), 470, 152, 40);
    dbeUF->SetCharCase(ecUpperCase);
    rgGrauParentesco = Make<TDBRadioGroup>(this, QStringLiteral("rgGrauParentesco"), this);
    rgGrauParentesco->SetCaption(QStringLiteral("Grau Parentesco"));
    const char *graus[] = {"Filho(a)", "Pais",        "Irmã(o)",  "Conjuge", "Avós",
                           "Neto(a)",  "Sobrinho(a)", "Sogro(a)", "Outros"};
    // The stored value is the position in the list plus one: "Filho(a)" is 1 and "Outros" is 9.
    // Reordering the captions would change the meaning of rows already saved, and AplicaParentesco
    // relies on 1 being the child.
    for (int i = 0; i < 9; ++i) {
        rgGrauParentesco->Items()->Add(QString::fromUtf8(graus[i]));
        rgGrauParentesco->Values()->Add(QString::number(i + 1));
    }
    rgGrauParentesco->SetColumns(5);
    rgGrauParentesco->SetDataSource(dsLinha.get());
    rgGrauParentesco->SetDataField(QStringLiteral("GRAU_PARENTESCO"));
    rgGrauParentesco->SetBounds(8, 180, 520, 60);
    rgGrauParentesco->OnClick = [this](TObject *) { AplicaParentesco(); };
    rgSexo = Make<TDBRadioGroup>(this, QStringLiteral("rgSexo"), this);
    rgSexo->SetCaption(QStringLiteral("Sexo"));
    rgSexo->Items()->Add(QStringLiteral("Feminino"));
    rgSexo->Items()->Add(QStringLiteral("Masculino"));
    rgSexo->Values()->Add(QStringLiteral("F"));
    rgSexo->Values()->Add(QStringLiteral("M"));
    rgSexo->SetColumns(2);
    rgSexo->SetDataSource(dsLinha.get());
    rgSexo->SetDataField(QStringLiteral("SEXO"));
    rgSexo->SetBounds(8, 244, 250, 40);
    const std::pair<const char *, const char *> textos[] = {{"DATA_ENTREGA_CERTIDAO", "Entrega Certidão"},
                                                            {"CARTORIO", "Cartório"},
                                                            {"NUMERO_REGISTRO", "Registro"},
                                                            {"NUMERO_LIVRO", "Livro"},
                                                            {"NUMERO_FOLHA", "Folha"}};
    int x = 8;
    // Five edits 110 wide, 120 apart: x runs 8, 128, 248, 368, 488, so the last one ends at 598
    // inside the 640 wide form.
    for (const auto &[campo, titulo] : textos) {
        rotulo(QString::fromUtf8(titulo), x, 292);
        edit(QStringLiteral("dbe") + QLatin1String(campo), QLatin1String(campo), x, 308, 110);
        x += 120;
    }
    const std::pair<const char *, const char *> flags[] = {
        {"DEPENDE_SALARIO_FAMILIA", "Depende Salário Família"},
        {"DEPENDE_IMPOSTO_RENDA", "Depende Imposto Renda"},
        {"DEPENDE_PLANO_SAUDE", "Depende Plano Saúde"}};
    x = 8;
    for (const auto &[campo, titulo] : flags) {
        auto *cb = Make<TDBCheckBox>(this, QStringLiteral("chk") + QLatin1String(campo), this);
        cb->SetCaption(QString::fromUtf8(titulo));
        cb->SetDataSource(dsLinha.get());
        cb->SetDataField(QLatin1String(campo));
        cb->SetBounds(x, 340, 200, 20);
        x += 205;
    }
    rotulo(QStringLiteral("Atestado Frequência Escolar em"), 8, 368);
    dbeFrequenciaEscolar =
        edit(QStringLiteral("dbeFrequenciaEscolar"), QStringLiteral("DATA_FREQUENCIA_ESCOLAR"), 8, 384, 100);
    rotulo(QStringLiteral("Última Vacinação"), 220, 368);
    dbeUltimaVacinacao =
        edit(QStringLiteral("dbeUltimaVacinacao"), QStringLiteral("DATA_ULTIMA_VACINACAO"), 220, 384, 100);
    // Ties the new row to the employee last given to PreparaDetalhe or PreparaDetalheAltera; the
    // SELECT filters on the same code.
    qryLinha->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigoFuncionario_);
    };
    // Runs once the blank row exists. The key is drawn here rather than at the save, so cancelling
    // the insert leaves a gap in the numbering. The defaults are a child, female, with the three
    // dependency flags at 0 instead of null, and AplicaParentesco then enables the two child dates
    // to match relationship 1.
    qryLinha->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_DEPENDENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_RH.SQ_DEPENDENTE"))));
        d->FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsInteger(1);
        for (const char *c : {"DEPENDE_SALARIO_FAMILIA", "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE"})
            d->FieldByName(QLatin1String(c)).SetAsInteger(0);
        d->FieldByName(QStringLiteral("SEXO")).SetAsString(QStringLiteral("F"));
        AplicaParentesco();
    };
    // the typed codes become the dependant's ids (empty when unknown)
    qryLinha->BeforePost = [](data::TDataSet *d) {
        const struct {
            const char *id, *codigo, *tabela;
        } codigos[] = {{"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "VORNA_RH.NACIONALIDADE"},
                       {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "VORNA_RH.ESTADO_CIVIL"}};
        for (const auto &k : codigos) {
            const QString texto = d->FieldByName(QLatin1String(k.codigo)).AsString().trimmed();
            const QVariant id = texto.isEmpty() ? QVariant()
                                                : BuscaCampo(QLatin1String(k.tabela), QLatin1String(k.id),
                                                             QLatin1String(k.codigo), QString(), texto);
            if (id.isNull())
                d->FieldByName(QLatin1String(k.id)).Clear();
            else
                d->FieldByName(QLatin1String(k.id)).SetValue(id);
        }
    };
    // The mask comes from the configuration and is put on the field again at each open.
    qryLinha->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CPF")).EditMask =
            LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    };
    FirstTabField = dbeNome;
}

TF_Entidade2_Funcionario_Dependente::~TF_Entidade2_Funcionario_Dependente() {
    // The global is cleared only when it points to this form, so destroying one instance does not
    // drop the pointer to another.
    if (F_Entidade2_Funcionario_Dependente == this) F_Entidade2_Funcionario_Dependente = nullptr;
}

// Opens the query for the employee and, with Insere, appends a blank row. The sequence argument is
// ignored. The dependant parameter gets 0 only when it was never set: after dependant 12 was
// edited, the query reopens with 12 and the append then starts the new row beside it.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalhe(qint64 CFunc, qint64, bool Insere) {
    codigoFuncionario_ = CFunc;
    qryLinha->Close();
    qryLinha->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(CFunc);
    if (qryLinha->ParamByName(QStringLiteral("ID_DEPENDENTE")).IsNull())
        qryLinha->ParamByName(QStringLiteral("ID_DEPENDENTE")).SetValue(qint64(0));
    qryLinha->Open();
    if (Insere) qryLinha->Append();
}

// Both the employee and the dependant must match, so a dependant of somebody else gives an empty
// result. In that case Edit is skipped and the form opens with nothing to save; with Edita false
// the row is only shown.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalheAltera(qint64 CFunc, qint64 CDependente, qint64,
                                                               bool Edita) {
    codigoFuncionario_ = CFunc;
    qryLinha->Close();
    qryLinha->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(CFunc);
    qryLinha->ParamByName(QStringLiteral("ID_DEPENDENTE")).SetValue(CDependente);
    qryLinha->Open();
    if (Edita && !qryLinha->IsEmpty()) qryLinha->Edit();
}

// Called on a click in the relationship, after an insert and when the form shows, so the two dates
// follow the current relationship. The fields are cleared only while the row is in edit: merely
// viewing a row of another relationship disables the edits but leaves its data alone. Changing a
// child to "Conjuge" (4) in edit therefore empties both dates, and going back to child does not
// bring them back.
void TF_Entidade2_Funcionario_Dependente::AplicaParentesco() {
    if (!qryLinha->Active()) return;
    const bool filho =
        qryLinha->FieldByName(QStringLiteral("GRAU_PARENTESCO")).AsString() == QLatin1String("1");
    for (TDBEdit *e : {dbeFrequenciaEscolar, dbeUltimaVacinacao}) {
        e->SetEnabled(filho);
        e->SetColor(filho ? clWhite : clMenu);
        if (!filho && basecomum::EmEdicao(qryLinha.get())) qryLinha->FieldByName(e->DataField()).Clear();
    }
}

void TF_Entidade2_Funcionario_Dependente::FormShow(TObject *Sender) {
    // The row was opened before the form is shown, so the date edits are matched to it here, ahead
    // of the base class's own FormShow.
    AplicaParentesco();
    TF_DetailGrid2::FormShow(Sender);
}

// Saves a pending row before starting the next, because PreparaDetalhe closes the query and would
// lose it. A refused save aborts inside GravaLinha, so the unsaved row stays on screen. The
// employee stays the same.
void TF_Entidade2_Funcionario_Dependente::B_NovoClick(TObject *) {
    if (basecomum::EmEdicao(qryLinha.get()) && !GravaLinha()) return;
    PreparaDetalhe(codigoFuncionario_, -1, true);
}

// Called by GravaLinha after the commit, so the grid reads the stored row. With "Funcionario" and
// no employee screen alive nothing is refreshed; the call-back serves the other values of
// Entidade.
void TF_Entidade2_Funcionario_Dependente::AtualizaChamador(qint64 seq) {
    // the third party screen refreshes its own grid through its own call-back
    if (Entidade == QLatin1String("Funcionario") && F_Entidade2_Funcionario)
        F_Entidade2_Funcionario->AtualizaGridDependente(seq);
    else if (Entidade != QLatin1String("Funcionario") && AtualizaOutraTela)
        AtualizaOutraTela(seq);
}

// Fills the description fields beside the typed codes. They are fields of the row, not labels, so
// nothing is written unless it is in edit. An unknown code gives an empty description.
void TF_Entidade2_Funcionario_Dependente::AtualizaNome() {
    if (!basecomum::EmEdicao(qryLinha.get())) return;
    const struct {
        const char *codigo, *descricao, *tabela, *coluna, *chave;
    } campos[] = {{"CODIGO_NACIONALIDADE", "DESCRICAO_NACIONALIDADE", "VORNA_RH.NACIONALIDADE", "DESCRICAO",
                   "CODIGO_NACIONALIDADE"},
                  {"CODIGO_ESTADO_CIVIL", "DESCRICAO_ESTADO_CIVIL", "VORNA_RH.ESTADO_CIVIL", "DESCRICAO",
                   "CODIGO_ESTADO_CIVIL"},
                  {"UF", "NOME_ESTADO", "VORNA_MAT.ESTADO", "NOME", "UF"}};
    for (const auto &c : campos) {
        const QString v = qryLinha->FieldByName(QLatin1String(c.codigo)).AsString().trimmed();
        if (v.isEmpty()) continue;
        const QVariant d = BuscaCampo(QLatin1String(c.tabela), QLatin1String(c.coluna),
                                      QLatin1String(c.chave), QString(), v);
        data::TField &f = qryLinha->FieldByName(QLatin1String(c.descricao));
        // The base class also calls this method from OnDataChange, so an equal value is not
        // written again; otherwise each write could set off another round.
        if (f.Value() != d) f.SetValue(d);
    }
}
