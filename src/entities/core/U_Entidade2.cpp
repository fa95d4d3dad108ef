/*
 * Lists entities by kind, by active state and by one optional search, and opens, deletes or prints
 * them. The statement is kept as lines with two marker comments: a search puts its condition after
 * the first, a click on a column title puts ORDER BY after the second, and textoBase_ holds the
 * untouched text. FormShow loads the kind identifiers, restores the saved boxes and then opens the
 * list, since the TIPO parameters are resolved through Q_Tipo_Entidade. The flag atualizando_ is
 * raised while code changes the boxes, so that their click handler does not run the query.
 */
#include "entities/core/U_Entidade2.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/RegrasEntidade.h"
#include "entities/core/U_ConsultaPreCadastroEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_OrdenacaoTitulo.h"
#include "frame/forms/C_PesquisaSql.h"

#include <optional>

using namespace ui;

TF_Entidade2 *F_Entidade2 = nullptr;

namespace {
// Both markers are SQL comments, so the statement runs with nothing filled in. They are found by
// comparing whole lines, so each must stay a separate entry of the SQL list with exactly this
// text.
const QString kMarcaWhere = QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/");
const QString kMarcaOrder = QStringLiteral("/* Clausula ORDER BY */");
// Search fields that are not text: read as text where the search needs it.
bool CampoTexto(int i) {
    // Positions in CamposPesquisa(): 0 is codigo_entidade, 17 is data_validade and 19 is
    // id_entidade. Inserting or moving a field there means changing these numbers too.
    return i != 0 && i != 17 && i != 19;
}
} // namespace

// The index is shared by three places: this list, the captions of ComboBox1 and the numbers in
// CampoTexto. All must keep the same order, or a search would run on another column than the one
// shown.
QStringList TF_Entidade2::CamposPesquisa() {
    return {"codigo_entidade", "nome",          "fantasia",     "endereco",
            "bairro",          "cidade",        "cep",          "uf",
            "e_mail",          "caixa_postal",  "fone",         "fax",
            "tipo_entidade",   "cpf_cnpj",      "rg_inscricao", "numero_rg",
            "aprovacao",       "data_validade", "observacao",   "id_entidade",
            "codigo_antigo"};
}

// Builds the controls and the statement without opening the query; the kind identifiers it needs
// are not loaded until FormShow.
TF_Entidade2::TF_Entidade2(TComponent *AOwner)
    : TF_EntryGrid2(AOwner), qryEntidades(std::make_unique<data::TQuery>()),
      dsEntidades(std::make_unique<data::TDataSource>()), Q_Tipo_Entidade(std::make_unique<data::TQuery>()) {
    SetName(QStringLiteral("F_Entidade2"));
    SetCaption(QStringLiteral("Entidade"));
    SetBounds(0, 0, 900, 600);

    qryEntidades->Name = QStringLiteral("qryEntidades");
    qryEntidades->CachedUpdates = true;
    // An entity is listed when it is related to one of the nine bound kinds, or when it has no
    // relationship at all, so an unclassified entity shows whatever boxes are ticked.
    // CODIGO_FUNCIONARIO is the highest code among the entity's employees without a dismissal
    // date, and null when there is none; entidadeTerceiroPeloCadastroVeiculo finds drivers by it.
    qryEntidades->SQL()
        << QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.ID_SETUP_TIPO_CADASTRO, E.NOME, "
                          "E.FANTASIA, E.ENDERECO,")
        << QStringLiteral("       E.BAIRRO, E.CIDADE, E.CEP, E.UF, E.E_MAIL, E.CAIXA_POSTAL, E.FONE, E.FAX, "
                          "E.TIPO_ENTIDADE,")
        << QStringLiteral("       E.CPF_CNPJ, E.RG_INSCRICAO, E.APROVACAO, E.DATA_VALIDADE, E.OBSERVACAO, "
                          "E.DATA_NASCIMENTO,")
        << QStringLiteral("       E.CODIGO_ANTIGO, E.CELULAR, E.COMPLEMENTO_ENDERECO, E.SIMPLES_NACIONAL, "
                          "E.NUMERO_RG, E.ATIVA,")
        << QStringLiteral("       (SELECT MAX(F.CODIGO_FUNCIONARIO) FROM VORNA_RH.FUNCIONARIO F")
        << QStringLiteral("         WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.DATA_DEMISSAO IS NULL) AS "
                          "CODIGO_FUNCIONARIO")
        << QStringLiteral("  FROM VORNA_VEN.ENTIDADE E")
        << QStringLiteral(" WHERE (EXISTS (SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE R")
        << QStringLiteral("                 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE")
        << QStringLiteral("                   AND R.ID_TIPO_ENTIDADE IN (:TIPO1, :TIPO2, :TIPO3, :TIPO4, "
                          ":TIPO5, :TIPO6,")
        << QStringLiteral("                                              :TIPO7, :TIPO8, :TIPO9))")
        << QStringLiteral("        OR NOT EXISTS (SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE R")
        << QStringLiteral("                        WHERE R.ID_ENTIDADE = E.ID_ENTIDADE))")
        << QStringLiteral("   AND E.ATIVA = :ATIVA") << kMarcaWhere << kMarcaOrder;
    // Copied while both markers stand with nothing between them; B_PesquisaClick starts from this
    // text again.
    textoBase_ = qryEntidades->SQL();
    dsEntidades->SetDataSet(qryEntidades.get());
    MainTable = qryEntidades.get();

    Q_Tipo_Entidade->Name = QStringLiteral("Q_Tipo_Entidade");
    // CODIGOS arrives as the text of an array and is cast here, so one parameter carries the whole
    // list of codes.
    Q_Tipo_Entidade->SQL()
        << QStringLiteral(
               "SELECT CODIGO_TIPO_ENTIDADE, ID_TIPO_ENTIDADE, ATIVADO FROM VORNA_VEN.TIPO_ENTIDADE")
        << QStringLiteral(" WHERE CODIGO_TIPO_ENTIDADE = ANY (CAST(:CODIGOS AS INTEGER[]))");

    B_PreCadastros = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_PreCadastros"),
                                           QStringLiteral("&Pré Cadastros"),
                                           QStringLiteral("Pré cadastros de clientes"), 374);
    // Hidden until FormShow has read the user's permission.
    B_PreCadastros->SetVisible(false);
    B_PreCadastros->OnClick = [this](TObject *s) { B_PreCadastrosClick(s); };
    if (B_Filtro) B_Filtro->SetVisible(false);

    auto *pnl = Make<TPanel>(this, QStringLiteral("pnlPesquisa"), this);
    pnl->SetBounds(0, 40, 900, 130);
    GroupBox1 = Make<TGroupBox>(this, QStringLiteral("GroupBox1"), pnl);
    GroupBox1->SetCaption(QStringLiteral("Tipos"));
    GroupBox1->SetBounds(4, 2, 892, 46);
    struct Caixa {
        const char *nome, *caption;
        TCheckBox **alvo;
        int codigo;
    };
    // The order of the rows fixes the parameter numbers: the first box feeds TIPO1, the ninth
    // TIPO9. Adding a kind needs a further TIPO parameter in the statement as well.
    const Caixa defs[] = {{"CheckBox1", "Assessor Pecuário", &CheckBox1, entidade::TipoAssessor},
                          {"CheckBox2", "Cliente", &CheckBox2, entidade::TipoCliente},
                          {"CheckBox3", "Fornecedor", &CheckBox3, entidade::TipoFornecedor},
                          {"CheckBox4", "Funcionário", &CheckBox4, entidade::TipoFuncionario},
                          {"CheckBox5", "Pecuarista", &CheckBox5, entidade::TipoPecuarista},
                          {"CheckBox6", "Agente", &CheckBox6, entidade::TipoRepresentante},
                          {"CheckBox7", "Transportadora", &CheckBox7, entidade::TipoTransportadora},
                          {"CheckBox8", "Cooperado", &CheckBox8, entidade::TipoCooperado},
                          {"cbxTerceiro", "Terceiro", &cbxTerceiro, entidade::TipoTerceiro}};
    for (const Caixa &c : defs) {
        auto *cb = Make<TCheckBox>(this, QLatin1String(c.nome), GroupBox1);
        cb->SetCaption(QString::fromUtf8(c.caption));
        cb->OnClick = [this](TObject *s) { CaixaClick(s); };
        *c.alvo = cb;
        // caixas_ and codigos_ are parallel: position i in one belongs to position i in the other,
        // and both are read by index later.
        caixas_.push_back(cb);
        codigos_.push_back(c.codigo);
    }
    ckTodas = Make<TCheckBox>(this, QStringLiteral("ckTodas"), GroupBox1);
    ckTodas->SetCaption(QStringLiteral("Todas"));
    ckTodas->SetBounds(800, 18, 80, 17);
    ckTodas->OnClick = [this](TObject *s) { CaixaClick(s); };
    cxRGAtivas = Make<TRadioGroup>(this, QStringLiteral("cxRGAtivas"), pnl);
    cxRGAtivas->Items()->Add(QStringLiteral("Ativas"));
    cxRGAtivas->Items()->Add(QStringLiteral("Inativas"));
    cxRGAtivas->SetColumns(2);
    // Chosen before OnClick is assigned, so setting the default cannot start a query while the
    // form is still being built.
    cxRGAtivas->SetItemIndex(0);
    cxRGAtivas->SetBounds(4, 52, 180, 40);
    cxRGAtivas->OnClick = [this](TObject *) { Atualiza_Grid(); };

    auto *l1 = Make<TLabel>(this, QStringLiteral("lblCampo"), pnl);
    l1->SetCaption(QStringLiteral("&Campo"));
    l1->SetBounds(190, 52, 120, 15);
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), pnl);
    ComboBox1->SetStyle(csDropDownList);
    // the search fields by their captions, in the order of CamposPesquisa()
    for (const char *c : {"Código", "Nome", "Fantasia", "Endereço", "Bairro", "Cidade", "CEP", "UF", "E-mail",
                          "Caixa Postal", "Fone", "Fax", "Tipo Entidade", "CPF/CNPJ", "RG/Inscrição", "Número RG",
                          "Aprovação", "Data Validade", "Observação", "Id Entidade", "Código Antigo"})
        ComboBox1->Items()->Add(QString::fromUtf8(c));
    ComboBox1->SetBounds(190, 68, 140, 21);
    auto *l2 = Make<TLabel>(this, QStringLiteral("lblOperador"), pnl);
    l2->SetCaption(QStringLiteral("&Operador"));
    l2->SetBounds(336, 52, 90, 15);
    ComboBox2 = Make<TComboBox>(this, QStringLiteral("ComboBox2"), pnl);
    ComboBox2->SetStyle(csDropDownList);
    // The chosen index goes to Predicado and also picks the operator text for ExpressaoColuna, so
    // the items must match OperadoresPesquisa() one for one.
    for (const QString &o : entidade::OperadoresPesquisa())
        ComboBox2->Items()->Add(o);
    ComboBox2->SetBounds(336, 68, 90, 21);
    auto *l3 = Make<TLabel>(this, QStringLiteral("lblConteudo"), pnl);
    l3->SetCaption(QStringLiteral("Co&nteúdo"));
    l3->SetBounds(432, 52, 200, 15);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), pnl);
    Word_Search->SetBounds(432, 68, 260, 21);
    B_Pesquisa = Make<TSpeedButton>(this, QStringLiteral("B_Pesquisa"), pnl);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    B_Pesquisa->SetBounds(700, 62, 80, 30);
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    Word_Search->OnKeyPress = [this](TObject *, char &k) {
        if (k == '\r') {
            // Zeroing the key swallows Enter, so the edit does not process it as well as the
            // search.
            k = 0;
            B_Pesquisa->Click();
        }
    };
    RadioMaiuscula = Make<TRadioButton>(this, QStringLiteral("RadioMaiuscula"), pnl);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(190, 98, 100, 17);
    RadioMinuscula = Make<TRadioButton>(this, QStringLiteral("RadioMinuscula"), pnl);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(296, 98, 100, 17);
    RadioIdentico = Make<TRadioButton>(this, QStringLiteral("RadioIdentico"), pnl);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(402, 98, 100, 17);
    RadioMaiuscula->SetChecked(true);

    ListaEntidades = Make<TDBGrid>(this, QStringLiteral("ListaEntidades"), this);
    ListaEntidades->SetBounds(0, 172, 900, 420);
    ListaEntidades->SetReadOnly(true);
    ListaEntidades->SetDataSource(dsEntidades.get());
    using entidade::Coluna;
    Coluna(ListaEntidades, QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Entidade"), 70);
    Coluna(ListaEntidades, QStringLiteral("NOME"), QStringLiteral("Razão Social"), 280);
    Coluna(ListaEntidades, QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 200);
    Coluna(ListaEntidades, QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF / CNPJ"), 140);
    Coluna(ListaEntidades, QStringLiteral("RG_INSCRICAO"), QStringLiteral("Inscrição Estadual"), 120);
    ListaEntidades->OnTitleClick = [this](TColumn *c) { ListaEntidadesTitleClick(c); };
    // Goes through the button, so a double click follows the same path as B_Altera.
    ListaEntidades->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    Grid = ListaEntidades;

    // Starts on "Nome", which is also the field B_PesquisaClick falls back to when nothing is
    // selected.
    ComboBox1->SetItemIndex(1);
    ComboBox2->SetItemIndex(0);
    F_Entidade2 = this;
}

TF_Entidade2::~TF_Entidade2() {
    // Leaves the global alone if a newer instance has replaced it.
    if (F_Entidade2 == this) F_Entidade2 = nullptr;
    dsEntidades->SetDataSet(nullptr);
}

// Returns the SQL part of the condition and hands the value to bind back through valorLigado,
// which may be null. The name PESQUISA must match the parameter B_PesquisaClick sets.
QString TF_Entidade2::Predicado(int operador, const QString &valor, QString *valorLigado) const {
    const entidade::Predicado p = entidade::MontaPredicado(operador, valor, QStringLiteral("PESQUISA"));
    if (valorLigado) *valorLigado = p.valor;
    return p.sql;
}

// Binds TIPO1 to TIPO9 and ATIVA on the current statement, so it must be called again whenever the
// SQL text is replaced. With todasPelasCaixas set, "Todas" is first recomputed from the boxes: on
// when none is ticked.
void TF_Entidade2::ParametrosDeTipo(bool todasPelasCaixas) {
    bool algum = false;
    for (TCheckBox *c : caixas_)
        algum = algum || c->Checked();
    if (todasPelasCaixas) {
        atualizando_ = true;
        ckTodas->SetChecked(!algum);
        atualizando_ = false;
    }
    const bool todas = ckTodas->Checked();
    for (size_t i = 0; i < caixas_.size(); ++i) {
        // Stays 0 when the box does not count or its code is not found. With just "Cliente"
        // counting, TIPO2 gets that kind's identifier and the other eight get 0.
        double id = 0;
        // "Todas" also takes in kinds whose box FormShow has hidden, because visibility is not
        // tested here.
        if (todas || caixas_[i]->Checked())
            if (Q_Tipo_Entidade->Active() &&
                Q_Tipo_Entidade->Locate(QStringLiteral("CODIGO_TIPO_ENTIDADE"), codigos_[i]))
                id = Q_Tipo_Entidade->FieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).AsFloat();
        qryEntidades->ParamByName(QStringLiteral("TIPO") + QString::number(i + 1)).SetAsFloat(id);
    }
    // ATIVA is 0 for "Inativas" (index 1) and 1 in every other case, including no selection.
    qryEntidades->ParamByName(QStringLiteral("ATIVA")).SetAsInteger(cxRGAtivas->ItemIndex() == 1 ? 0 : 1);
}

// Runs the current statement again with fresh parameters. The SQL text is not touched, so a search
// condition or an ORDER BY already in it stays in force.
void TF_Entidade2::Atualiza_Grid() {
    // Code that changes several boxes raises this flag and calls here once at the end, instead of
    // running the query for each change.
    if (atualizando_) return;
    qryEntidades->Close();
    ParametrosDeTipo(false);
    bool algum = false;
    for (TCheckBox *c : caixas_)
        algum = algum || c->Checked();
    atualizando_ = true;
    ckTodas->SetChecked(!algum);
    atualizando_ = false;
    qryEntidades->Open();
}

// Shared by the nine kind boxes and "Todas". Ticking "Todas" unticks the others, with the flag
// raised because SetChecked may come back into this handler.
void TF_Entidade2::CaixaClick(TObject *Sender) {
    if (atualizando_) return;
    if (Sender == ckTodas && ckTodas->Checked()) {
        atualizando_ = true;
        for (TCheckBox *c : caixas_)
            c->SetChecked(false);
        atualizando_ = false;
    }
    Atualiza_Grid();
}

void TF_Entidade2::FormShow(TObject *Sender) {
    alterandoCliente = false;
    isNovoCliente = false;
    TF_EntryGrid2::FormShow(Sender);
    // A user without a FUNCIONARIO row gives an invalid value and an unset permission a null; both
    // keep the button hidden, and 1 shows it.
    const QVariant pode =
        data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
            ->ExecuteScalar(QStringLiteral("SELECT PERMITE_EFETIVAR_PRE_CAD_ENTID FROM VORNA_RH.FUNCIONARIO "
                                           "WHERE UPPER(USERNAME) = UPPER($1)"),
                            {UsuarioBanco()});
    B_PreCadastros->SetVisible(pode.isValid() && !pode.isNull() && pode.toInt() == 1);
    Q_Tipo_Entidade->Close();
    QStringList codigos;
    for (int c : codigos_)
        codigos << QString::number(c);
    // Builds a PostgreSQL array literal: codes 4 and 7 would give {4,7}.
    Q_Tipo_Entidade->ParamByName(QStringLiteral("CODIGOS"))
        .SetAsString(QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}'));
    // Must be open before Atualiza_Grid runs below, since ParametrosDeTipo looks the identifiers
    // up in it and would otherwise bind 0 for every kind.
    Q_Tipo_Entidade->Open();
    // Visible boxes are laid side by side. With captions 100 and 50 wide, the first stands at 8
    // with width 100, the second at 8 + 100 + 2 = 110 with the minimum width 70, and the next
    // would start at 182.
    int x = 8;
    atualizando_ = true;
    for (size_t i = 0; i < caixas_.size(); ++i) {
        // A code missing from the table counts as not activated; ATIVADO is read only after Locate
        // has moved to the right row.
        const bool ativado = Q_Tipo_Entidade->Locate(QStringLiteral("CODIGO_TIPO_ENTIDADE"), codigos_[i]) &&
                             Q_Tipo_Entidade->FieldByName(QStringLiteral("ATIVADO")).AsInteger() != 0;
        caixas_[i]->SetVisible(ativado);
        if (ativado) {
            // As wide as its caption, so "Assessor Pecuário" reads whole.
            const int largura = std::max(70, CaptionWidth(caixas_[i]));
            caixas_[i]->SetBounds(x, 18, largura, 17);
            x += largura + 2;
        }
        caixas_[i]->SetChecked(false);
    }
    // The starting state, no kind ticked and "Todas" on, holds unless the saved preferences change
    // it.
    ckTodas->SetChecked(true);
    atualizando_ = false;
    // Preferences are optional, so a failure to load them is ignored. The flag must come down on
    // both paths, or CaixaClick and Atualiza_Grid would keep returning early.
    try {
        atualizando_ = true;
        CarregaPreferencias(Name(), GroupBox1);
        atualizando_ = false;
    } catch (...) {
        atualizando_ = false;
    }
    Atualiza_Grid();
}

void TF_Entidade2::FormDestroy(TObject *Sender) {
    // Stores the boxes under the same name and group that FormShow loads. An error here is
    // swallowed so that the inherited FormDestroy still runs.
    try {
        SalvaPreferencias(Name(), GroupBox1);
    } catch (...) {
    }
    TF_EntryGrid2::FormDestroy(Sender);
}

void TF_Entidade2::B_PesquisaClick(TObject *) {
    basecomum::Ampulheta ampulheta;
    qryEntidades->Close();
    // Going back to the base text drops the previous search and any ORDER BY from a title click.
    // With an empty search box this plain list is what gets opened.
    qryEntidades->SQL() = textoBase_;
    ParametrosDeTipo(true);
    const QString conteudo = Word_Search->Text();
    if (!conteudo.isEmpty()) {
        // the field is folded as the text is, so a name stored in mixed case is
        // found by its upper- or lower-case spelling
        const pesquisa::Caixa caixa = RadioMaiuscula->Checked()   ? pesquisa::Caixa::Maiusculas
                                      : RadioMinuscula->Checked() ? pesquisa::Caixa::Minusculas
                                                                  : pesquisa::Caixa::Identico;
        const QString valor = pesquisa::ValorNaCaixa(conteudo, caixa);
        // A combo without selection reports -1; the fallbacks are field 1, nome, and the first
        // operator.
        const int campo = ComboBox1->ItemIndex() < 0 ? 1 : ComboBox1->ItemIndex();
        const int operador = ComboBox2->ItemIndex() < 0 ? 0 : ComboBox2->ItemIndex();
        QString ligado;
        const QString predicado = Predicado(operador, valor, &ligado);
        const QString coluna =
            pesquisa::ExpressaoColuna(CamposPesquisa().at(campo), caixa,
                                      CampoTexto(campo), entidade::OperadoresPesquisa().at(operador));
        QStringList linhas;
        // True between the two markers, where lines of the source text are skipped so that a
        // single condition stands there. The condition starts with AND because it continues the
        // WHERE of the base text.
        bool dentro = false;
        for (const QString &l : textoBase_) {
            if (l == kMarcaWhere) {
                linhas << l << QStringLiteral("AND ") + coluna + QLatin1Char(' ') + predicado;
                dentro = true;
                continue;
            }
            if (l == kMarcaOrder) dentro = false;
            if (!dentro) linhas << l;
        }
        qryEntidades->SQL() = linhas;
        // The first binding was made on the base text; the new text needs its TIPO and ATIVA
        // values set again, and PESQUISA exists just in this version.
        ParametrosDeTipo(false);
        qryEntidades->ParamByName(QStringLiteral("PESQUISA")).SetAsString(ligado);
    }
    qryEntidades->Open();
}

void TF_Entidade2::ListaEntidadesTitleClick(TColumn *Column) {
    if (!Column) return;
    basecomum::Ampulheta ampulheta;
    // the column name from the grid's own fixed list, never typed text
    QStringList linhas;
    // Starts from the current SQL rather than textoBase_, so an active search survives. Stopping
    // at the marker leaves out the previous ORDER BY, and a new one is added after it.
    for (const QString &l : qryEntidades->SQL()) {
        if (l == kMarcaOrder) break;
        linhas << l;
    }
    // Field names in the grid are upper case, while PostgreSQL stores unquoted names in lower case
    // and matches quoted ones exactly, so CODIGO_ENTIDADE goes in as codigo_entidade.
    linhas << kMarcaOrder
           << QStringLiteral("ORDER BY ") + ordenacao::CampoEntreAspas(Column->FieldName().toLower());
    // Values are saved by name before the text is replaced and set again afterwards, so sorting
    // runs with the same kinds, state and search value as the list on screen.
    std::vector<std::pair<QString, QVariant>> valores;
    for (int i = 0; i < qryEntidades->Params().Count(); ++i)
        valores.push_back({qryEntidades->Params()[i].Name, qryEntidades->Params()[i].Value});
    qryEntidades->Close();
    qryEntidades->SQL() = linhas;
    for (const auto &[n, v] : valores)
        qryEntidades->ParamByName(n).SetValue(v);
    qryEntidades->Open();
}

// Opens an empty record: identifier 0, the new-record flag and situacao "N" go together. The form
// is freed on the normal path and before an exception is passed on.
void TF_Entidade2::B_NovoClick(TObject *) {
    auto *f = CreateForm<TF_Entidade2_Detalhe>(this);
    auto libera = [f] { f->Free(); };
    try {
        f->PreparaDetalhe(0, true);
        isNovoCliente = true;
        f->situacao = QStringLiteral("N");
        f->ShowModal();
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

void TF_Entidade2::B_AlteraClick(TObject *) {
    if (!qryEntidades->Active() || qryEntidades->IsEmpty()) return;
    // Remembers the selected row, since the list may be reloaded while the record is open; volta
    // goes back to it if the bookmark is still valid.
    const data::TBookmark marca = qryEntidades->GetBookmark();
    auto *f = CreateForm<TF_Entidade2_Detalhe>(this);
    auto volta = [&] {
        if (qryEntidades->Active() && qryEntidades->BookmarkValid(marca)) qryEntidades->GotoBookmark(marca);
        f->Free();
    };
    try {
        // The identifier of the current row is read before the dialog runs; false with situacao
        // "A" marks an existing record.
        f->PreparaDetalhe(qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).AsLargeInt(), false);
        alterandoCliente = true;
        f->situacao = QStringLiteral("A");
        f->ShowModal();
    } catch (...) {
        volta();
        throw;
    }
    volta();
}

// Lets a caller create or edit a third party and writes the resulting employee code into
// CODIGO_FUNCIONARIO of table. The operation "INSERT" opens a new record; any other text looks up
// the driver already named in table. The table is left in edit mode, so posting is up to the
// caller.
void TF_Entidade2::entidadeTerceiroPeloCadastroVeiculo(const QString &operacao, data::TQuery *table) {
    auto *f = CreateForm<TF_Entidade2_Detalhe>(this);
    const bool novo = operacao == QLatin1String("INSERT");
    // Filled only when an existing driver is being edited and the list has rows; without it volta
    // just frees the form.
    std::optional<data::TBookmark> marca;
    auto volta = [&] {
        if (marca && qryEntidades->Active() && qryEntidades->BookmarkValid(*marca)) qryEntidades->GotoBookmark(*marca);
        f->Free();
    };
    try {
        f->ativandoDaTelaVeiculos = true;
        f->codigoFuncionarioVeiculo = 0;
        // only the third party's kind identifier resolves
        f->Q_Parametro_Setup->Close();
        for (const char *p : {"CLIENTE", "REPRESENTANTE", "FORNECEDOR", "ASSESSOR", "TRANSPORTADORA", "PECUARISTA",
                              "FUNCIONARIO", "COOPERADO"})
            f->Q_Parametro_Setup->ParamByName(QLatin1String(p)).SetAsInteger(0);
        f->Q_Parametro_Setup->ParamByName(QStringLiteral("TERCEIRO")).SetAsInteger(entidade::TipoTerceiro);
        f->Q_Parametro_Setup->Open();
        if (!novo) {
            if (qryEntidades->Active() && !qryEntidades->IsEmpty()) marca = qryEntidades->GetBookmark();
            // The flag keeps the tick from running the query by itself; the explicit Atualiza_Grid
            // below does it once.
            atualizando_ = true;
            cbxTerceiro->SetChecked(true);
            atualizando_ = false;
            Atualiza_Grid();
            const QVariant motorista = table->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
            // A driver that is null or not in the list ends the call with a warning, and table is
            // left as it was.
            if (motorista.isNull() || !motorista.isValid() ||
                !qryEntidades->Locate(QStringLiteral("CODIGO_FUNCIONARIO"), motorista)) {
                MessageDlg(QStringLiteral("Motorista não Encontrado no Cadastro de Entidades!"), mtWarning, {mbOK});
                volta();
                return;
            }
            f->PreparaDetalhe(qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).AsLargeInt(), false);
            f->situacao = QStringLiteral("A");
            // An existing driver starts with the known code, while a new record keeps the 0 set
            // above until the record form supplies one.
            f->codigoFuncionarioVeiculo = qryEntidades->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
        } else {
            f->PreparaDetalhe(0, true);
            f->situacao = QStringLiteral("N");
        }
        // With the other eight kinds disabled and "Terceiro" checked, the record cannot be
        // switched to another kind through these buttons.
        for (TRadioButton *rb : {f->rbCliente, f->rbRepresentante, f->rbFornecedor, f->rbTransportadora,
                                 f->rbPecuarista, f->rbAssessorPecuario, f->rbFuncionario, f->rbCooperado})
            rb->SetEnabled(false);
        f->rbTerceiro->SetEnabled(true);
        f->rbTerceiro->SetChecked(true);
        // one third party per call: no "Novo" in the record
        f->B_Novo->SetEnabled(false);
        f->Novo1->SetEnabled(false);
        f->ShowModal();
    } catch (...) {
        volta();
        throw;
    }
    // Copied out first because volta frees the form that holds it.
    const double codigo = f->codigoFuncionarioVeiculo;
    volta();
    if (!basecomum::EmEdicao(table)) table->Edit();
    // The code travels as a double, so 1234.0 is stored as the integer 1234. Zero means no
    // employee and becomes null in the table.
    if (codigo != 0)
        table->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(qint64(codigo));
    else
        table->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Clear();
}

// Deletes the selected entity by its identifier after a question; any answer but IDYES leaves it
// alone. The DELETE goes straight to the database, not through the cached updates of the list.
void TF_Entidade2::B_ExcluiClick(TObject *) {
    if (!qryEntidades->Active() || qryEntidades->IsEmpty()) return;
    const QString nome = qryEntidades->FieldByName(QStringLiteral("NOME")).AsString();
    const QVariant id = qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    if (Application->MessageBox(
            QStringLiteral("Deseja excluir a entidade \"%1\" (código %2)?").arg(nome, id.toString()),
            QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    try {
        db->Execute(QStringLiteral("DELETE FROM VORNA_VEN.ENTIDADE WHERE ID_ENTIDADE = $1"), {id});
    } catch (const data::EDatabaseError &e) {
        // other rows refer to the entity (its kinds, titles, contacts...)
        const QString texto =
            e.SqlState() == QLatin1String("23503")
                ? QStringLiteral("A entidade \"%1\" não pode ser excluída porque está relacionada a outras "
                                 "informações no sistema.")
                      .arg(nome)
                : e.Message();
        Application->MessageBox(texto, QStringLiteral("Mensagem"), MB_ICONERROR);
        return;
    }
    // Closing and opening runs the same statement with the same parameters, so the filter and
    // order survive the deletion.
    qryEntidades->Close();
    qryEntidades->Open();
}

void TF_Entidade2::B_PrintClick(TObject *Sender) {
    // Sets the inherited Grid to the entity list again before the base class prints.
    Grid = ListaEntidades;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Entidade2::B_PreCadastrosClick(TObject *) {
    // FormShow shows this button just to users allowed to confirm pre-registrations, and the query
    // of the opened form applies the same permission to its rows.
    entidade::MostraELibera(CreateForm<TF_ConsultaPreCadastroEntidade>(this));
}
