/*
 * Maintains the barcode kinds of a bank, the layout rows of each kind, and the copy of a kind with
 * its rows to another bank. The kind form edits the bank form's Q_TipoCodBar but owns the layout
 * query, which it reloads for the current kind when shown and after a row is added or modified.
 * Its child form edits one row of that query, and both forms hook the AfterInsert and BeforePost
 * events of the datasets they edit to number new records and check them. The copy form bypasses
 * those datasets and their events: it inserts directly with SQL in one transaction.
 */
#include "payments/U_TipoCodBar.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Banco.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

TF_TipoCodBar *F_TipoCodBar = nullptr;
// Null until TF_TipoCodBar::FormCreate points it at that form's own Config, so it is valid no
// longer than the kind form that owns it.
TF_Config_Boleto *F_Config_Boleto = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The height is fixed at 21 so that fields line up with the search buttons placed beside them, as
// at dbCampo and sbCampo.
TDBEdit *Campo(TForm *f, data::TDataSource *ds, const QString &nome, const QString &campo, int x, int y, int w) {
    auto *e = Make<TDBEdit>(f, nome, f);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    return e;
}

TSpeedButton *Botao(TForm *f, const QString &nome, const QString &texto, int x, int y, int w = 90) {
    auto *b = Make<TSpeedButton>(f, nome, f);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 24);
    return b;
}

// Runs a query whose single parameter must be named V and returns its first column as an integer.
// The statement need not be a count: Q_Config_BoletoAfterInsert uses it to get the next ORDEM. The
// SQL must yield one row even when nothing matches, as an aggregate without GROUP BY does, because
// the field is read without an emptiness test.
qint64 Contagem(const QString &sql, const QVariant &valor) {
    data::TQuery q;
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("V")).SetValue(valor);
    q.Open();
    return q.Fields(0)->AsLargeInt();
}

} // namespace

// Tells whether a name is a column of titulo_pagar_modalidade, the table a layout row takes its
// field from. The database catalogue holds the names in lower case, so the typed text is trimmed
// and lowered in the SQL: ' ABC ' is looked up as 'abc'. A blank name is refused without a query.
bool CampoDaModalidade(const QString &nome) {
    if (nome.trimmed().isEmpty()) return false;
    return Contagem(QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS\n"
                                   " WHERE TABLE_SCHEMA = 'vorna_fin' AND TABLE_NAME = 'titulo_pagar_modalidade'\n"
                                   "   AND COLUMN_NAME = LOWER(TRIM(:V))"),
                    nome) > 0;
}

// ---------------------------------------------------------------- the kind

TF_TipoCodBar::TF_TipoCodBar(TComponent *AOwner, TF_Banco_Detalhe *b) : TF_DetailGrid2(AOwner), Banco(b) {
    SetName(QStringLiteral("F_TipoCodBar"));
    SetCaption(QStringLiteral("Tipo de CodBar"));
    SetBounds(0, 0, 640, 460);
    data::TDataSource *ds = &b->DS_TipoCodBar;
    Rotulo(this, this, QStringLiteral("lblCodigo"), QStringLiteral("Código"), 8, 44, 60);
    // The code is shown but kept out of editing and of the tab order, because
    // Q_TipoCodBarAfterInsert draws it from a sequence.
    dbCodigo = Campo(this, ds, QStringLiteral("dbCodigo"), QStringLiteral("ID_TIPO_CODBAR"), 8, 60, 70);
    dbCodigo->SetReadOnly(true);
    dbCodigo->SetTabStop(false);
    dbCodigo->SetColor(clBtnFace);
    Rotulo(this, this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 86, 44, 80);
    dbDescricao = Campo(this, ds, QStringLiteral("dbDescricao"), QStringLiteral("DESCRICAO"), 86, 60, 360);
    dbPadrao = Make<TDBCheckBox>(this, QStringLiteral("dbPadrao"), this);
    dbPadrao->SetCaption(QStringLiteral("Padrão"));
    dbPadrao->SetDataSource(ds);
    dbPadrao->SetDataField(QStringLiteral("CODIGO_BARRA_PADRAO"));
    dbPadrao->SetBounds(456, 62, 100, 17);

    // Rows are read from a view but written to the table CONFIG_BOLETO through the update object
    // below. The view also supplies DESCRICAO_TIPO, which the grid shows and the write statements
    // leave out; that text is therefore current only after the query is opened again.
    Q_Config_Boleto.Name = QStringLiteral("Q_Config_Boleto");
    Q_Config_Boleto.SetSQLText(QStringLiteral(
        "SELECT * FROM VORNA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = CAST(:ID_TIPO_CODBAR AS NUMERIC)\n"
        " ORDER BY TIPO, ORDEM, SEQUENCIAL_CONFIG_BOLETO"));
    Q_Config_Boleto.CachedUpdates = true;
    // Columns written on insert and update. A new editable column must be added here as well as to
    // the view, or its value never reaches the table.
    const QStringList colunas = {QStringLiteral("CODIGO_BANCO"), QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"),
                                 QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("ORDEM"),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("NOME_CAMPO"),
                                 QStringLiteral("POSICAO"), QStringLiteral("TAMANHO"), QStringLiteral("TIPO")};
    QStringList valores, sets;
    // Builds both statements from the one list, so they cannot drift apart: ORDEM gives ':ORDEM'
    // for the VALUES part and 'ORDEM = :ORDEM' for the SET part.
    for (const QString &c : colunas) {
        valores << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
    }
    Upd_Config_Boleto.InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.CONFIG_BOLETO (%1) VALUES (%2)")
                                       .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // SET includes the key column too, so the row is found by the OLD_ parameter, which carries
    // the value the key had before the edit.
    Upd_Config_Boleto.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.CONFIG_BOLETO SET %1 WHERE "
                                                  "SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")
                                       .arg(sets.join(QStringLiteral(", ")));
    Upd_Config_Boleto.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
    Q_Config_Boleto.UpdateObject = &Upd_Config_Boleto;
    DS_Config_Boleto.SetDataSet(&Q_Config_Boleto);
    GridConfig = Make<TDBGrid>(this, QStringLiteral("GridConfig"), this);
    GridConfig->SetBounds(8, 92, 520, 360);
    GridConfig->SetReadOnly(true);
    GridConfig->SetDataSource(&DS_Config_Boleto);
    const std::pair<const char *, const char *> grade[] = {{"DESCRICAO_TIPO", " Tipo "}, {"ORDEM", "Ordem"},
                                                          {"NOME_CAMPO", "Campo"}, {"DESCRICAO", "Descrição Campo"},
                                                          {"POSICAO", "Posição"}, {"TAMANHO", "Tamanho"}};
    // Field names are plain ASCII, but the titles contain accents ('Posição') and must be decoded
    // as UTF-8.
    for (const auto &[campo, titulo] : grade) {
        TColumn *c = GridConfig->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    B_AdicionaConfig = Botao(this, QStringLiteral("B_AdicionaConfig"), QStringLiteral("Adiciona"), 536, 92);
    B_ModificaConfig = Botao(this, QStringLiteral("B_ModificaConfig"), QStringLiteral("Modifica"), 536, 120);
    B_ExcluiConfig = Botao(this, QStringLiteral("B_ExcluiConfig"), QStringLiteral("Exclui"), 536, 148);
    for (TSpeedButton *bt : {B_AdicionaConfig, B_ModificaConfig, B_ExcluiConfig})
        bt->OnClick = [this](TObject *s) { ChamaCadastroConfigBoleto(s); };
    // A double click passes the Modifica button as the sender, because ChamaCadastroConfigBoleto
    // chooses its action by comparing Sender with the buttons.
    GridConfig->OnDblClick = [this](TObject *) { ChamaCadastroConfigBoleto(B_ModificaConfig); };
    // These handlers sit on the bank form's query, not on one of this form, and capture this form.
    // They run for any insert or post on that query, wherever it is started, and need this form to
    // be alive then.
    b->Q_TipoCodBar.AfterInsert = [this](data::TDataSet *d) { Q_TipoCodBarAfterInsert(d); };
    b->Q_TipoCodBar.BeforePost = [this](data::TDataSet *d) { Q_TipoCodBarBeforePost(d); };
    FirstTabField = dbDescricao;
}

// The row form is created here and not in the constructor, since its own constructor binds to this
// form's layout query and data source, which must already be set up. The layout buttons use
// Config, so they work only after this has run.
void TF_TipoCodBar::FormCreate(TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    Config = CreateForm<TF_Config_Boleto>(this, this);
    F_Config_Boleto = Config;
}

qint64 TF_TipoCodBar::TipoAtual() const {
    return Banco->Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsLargeInt();
}

// Loads the layout rows of the current kind. CancelUpdates discards cached changes that were not
// applied, so call this only after they are saved or when they may be lost. The kind is passed as
// a parameter and not followed live: moving to another kind needs a new call.
void TF_TipoCodBar::AbreConfig() {
    Q_Config_Boleto.Close();
    Q_Config_Boleto.CancelUpdates();
    Q_Config_Boleto.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(TipoAtual());
    Q_Config_Boleto.Open();
}

void TF_TipoCodBar::FormShow(TObject *Sender) {
    FirstTabField = dbDescricao;
    TF_DetailGrid2::FormShow(Sender);
    AbreConfig();
}

// The key is drawn when the insert starts, not when it is saved, so layout rows can already refer
// to it. A cancelled insert leaves a gap in the numbers.
void TF_TipoCodBar::Q_TipoCodBarAfterInsert(data::TDataSet *d) {
    d->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_tipo_codbar"))));
    d->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(Banco->BancoAtual());
    d->FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetValue(0);
}

// Keeps at most one default kind per bank. Any value other than 1 is stored as 0 and passes
// without a query. For a 1, the other kinds of the same bank are counted; one match shows the
// message and aborts the post.
void TF_TipoCodBar::Q_TipoCodBarBeforePost(data::TDataSet *d) {
    data::TField &padrao = d->FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"));
    if (padrao.AsInteger() != 1) {
        padrao.SetValue(0);
        return;
    }
    data::TQuery q;
    // The kind's own row is left out of the count, so a kind that is already the default can be
    // saved again.
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = CAST(:B AS NUMERIC)\n"
                                "   AND CODIGO_BARRA_PADRAO = 1 AND ID_TIPO_CODBAR <> CAST(:T AS NUMERIC)"));
    q.ParamByName(QStringLiteral("B")).SetValue(d->FieldByName(QStringLiteral("CODIGO_BANCO")).AsLargeInt());
    q.ParamByName(QStringLiteral("T")).SetValue(d->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsLargeInt());
    q.Open();
    if (q.Fields(0)->AsLargeInt() > 0) {
        Application->MessageBox(
            QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
            QStringLiteral(".:: Informação ::."), MB_OK | MB_ICONINFORMATION);
        data::Abort();
    }
    padrao.SetValue(1);
}

// Deletes a kind together with its layout rows. Without rows it takes the ordinary deletion path.
// With rows, the user is asked here, and on a yes the right to delete is checked and DoExclui is
// called directly instead of ExcluiRegistro. Any other answer leaves everything as it was.
void TF_TipoCodBar::ExcluiTipo(data::TQuery *tipos) {
    const qint64 id = tipos->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsLargeInt();
    const qint64 linhas =
        Contagem(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = CAST(:V AS NUMERIC)"),
                 id);
    if (linhas == 0) {
        ExcluiRegistro(tipos);
        return;
    }
    if (Application->MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\n"
                                               "Deseja excluir eles para poder continuar?"),
                                QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // One answer, one transaction: the layout rows go with their kind or stay with it.
    VerificaDireitoExcluir();
    // The deletion of the rows is attached as this form's commit hook for this one call, replacing
    // the hook already there and not chaining to it. The id is captured by value, so the statement
    // does not depend on which row the dataset is on when the hook runs.
    const std::function<void(bool)> antes = OnCommit;
    OnCommit = [id](bool) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("DELETE FROM VORNA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = CAST(:ID AS NUMERIC)"));
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
        q.ExecSQL();
    };
    // Puts the former hook back on every way out, including an exception from DoExclui. Otherwise
    // the next commit of this form would delete the rows of this kind again.
    auto devolve = qScopeGuard([this, antes] { OnCommit = antes; });
    DoExclui(tipos);
}

// Shared handler of the three layout buttons and the grid's double click. It does nothing without
// a main table. Exclui acts on the focused row and returns early; the other two save the kind,
// open the row form and reload the list. In both cases the kind is left in edit mode.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(TObject *Sender) {
    if (!MainTable) return;
    if (Sender == B_ExcluiConfig) {
        if (Q_Config_Boleto.IsEmpty()) return;
        Config->ExcluiRegistro(&Q_Config_Boleto);
        if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
        return;
    }
    // Pending changes of the kind are saved before a layout row is added or changed, because the
    // row refers to the kind by its ID_TIPO_CODBAR. The kind is then put back in edit so the user
    // can go on.
    if (basecomum::EmEdicao(MainTable)) Grava();
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    // The focused row is remembered by key because AbreConfig closes the query and loses the
    // position. With an empty list the value stays null and the Locate is skipped. After Adiciona
    // the focus returns to the row that was current before, not to the new one.
    const QVariant atual =
        Q_Config_Boleto.IsEmpty() ? QVariant() : Q_Config_Boleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).Value();
    if (Sender == B_AdicionaConfig) Config->NovoRegistro(&Q_Config_Boleto);
    else if (!Q_Config_Boleto.IsEmpty()) Config->AlteraRegistro(&Q_Config_Boleto);
    AbreConfig();
    if (!atual.isNull()) Q_Config_Boleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

// ---------------------------------------------------------------- a layout row

TF_Config_Boleto::TF_Config_Boleto(TComponent *AOwner, TF_TipoCodBar *t) : TF_DetailGrid2(AOwner), Tipo(t) {
    SetName(QStringLiteral("F_Config_Boleto"));
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    SetBounds(0, 0, 520, 260);
    data::TDataSource *ds = &t->DS_Config_Boleto;
    Rotulo(this, this, QStringLiteral("lblOrdem"), QStringLiteral("Ordem"), 8, 44, 60);
    dbOrdem = Campo(this, ds, QStringLiteral("dbOrdem"), QStringLiteral("ORDEM"), 8, 60, 50);
    Rotulo(this, this, QStringLiteral("lblCampo"), QStringLiteral("Campo"), 66, 44, 60);
    dbCampo = Campo(this, ds, QStringLiteral("dbCampo"), QStringLiteral("NOME_CAMPO"), 66, 60, 180);
    dbCampo->SetCharCase(ecUpperCase);
    sbCampo = Botao(this, QStringLiteral("sbCampo"), QString(), 248, 60, 21);
    sbCampo->SetHint(QStringLiteral("Pesquisa Proprietário"));
    Rotulo(this, this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 8, 88, 80);
    dbDescricao = Campo(this, ds, QStringLiteral("dbDescricao"), QStringLiteral("DESCRICAO"), 8, 104, 300);
    Rotulo(this, this, QStringLiteral("lblPosicao"), QStringLiteral("Posição"), 8, 132, 60);
    dbPosicao = Campo(this, ds, QStringLiteral("dbPosicao"), QStringLiteral("POSICAO"), 8, 148, 60);
    Rotulo(this, this, QStringLiteral("lblTamanho"), QStringLiteral("Tamanho"), 80, 132, 60);
    dbTamanho = Campo(this, ds, QStringLiteral("dbTamanho"), QStringLiteral("TAMANHO"), 80, 148, 60);
    dbTipo = Make<TDBRadioGroup>(this, QStringLiteral("dbTipo"), this);
    dbTipo->SetCaption(QStringLiteral(" Tipo "));
    // Captions and values are paired by position: 'Código Barra' stores 0 and 'Linha Digitável'
    // stores 1. Reordering one list without the other would change the meaning of stored rows.
    dbTipo->Items()->Add(QStringLiteral("Código Barra"));
    dbTipo->Items()->Add(QStringLiteral("Linha Digitável"));
    dbTipo->Values()->Add(QStringLiteral("0"));
    dbTipo->Values()->Add(QStringLiteral("1"));
    dbTipo->SetColumns(2);
    dbTipo->SetDataSource(ds);
    dbTipo->SetDataField(QStringLiteral("TIPO"));
    dbTipo->SetBounds(160, 132, 300, 40);
    dbCampo->OnExit = [this](TObject *s) { dbCampoExit(s); };
    dbCampo->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) sbCampo->Click();
    };
    sbCampo->OnClick = [this](TObject *s) { sbCampoClick(s); };
    t->Q_Config_Boleto.AfterInsert = [this](data::TDataSet *d) { Q_Config_BoletoAfterInsert(d); };
    t->Q_Config_Boleto.BeforePost = [this](data::TDataSet *d) { Q_Config_BoletoBeforePost(d); };
    FirstTabField = dbCampo;
}

void TF_Config_Boleto::FormShow(TObject *Sender) {
    FirstTabField = dbCampo;
    TF_DetailGrid2::FormShow(Sender);
}

// Early check when the user leaves the field: an unknown name brings a message but does not hold
// the focus, and Q_Config_BoletoBeforePost checks again on saving. A blank name passes silently
// here.
void TF_Config_Boleto::dbCampoExit(TObject *) {
    if (!MainTable) return;
    const QString nome = MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
    if (nome.isEmpty()) return;
    if (!CampoDaModalidade(nome)) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, {mbOK});
        return;
    }
    data::TField &descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO"));
    // The name serves as a first description on a new row only: 'abc' with a blank description
    // gives 'ABC'. An existing row, or a description already typed, is left alone.
    if (MainTable->State() == data::TDataSetState::dsInsert && descricao.AsString().trimmed().isEmpty())
        descricao.SetAsString(nome.toUpper());
}

// Picks the name from the same catalogue columns that CampoDaModalidade accepts. A null answer
// leaves the row untouched.
void TF_Config_Boleto::sbCampoClick(TObject *) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT UPPER(COLUMN_NAME) AS \"Nome do Campo\" FROM INFORMATION_SCHEMA.COLUMNS\n"
                       " WHERE TABLE_SCHEMA = 'vorna_fin' AND TABLE_NAME = 'titulo_pagar_modalidade'"),
        1, 1, 0, pgSingle, QStringLiteral("Nome do Campo"));
    if (v.isNull() || !MainTable) return;
    // The row must be in edit or insert mode before a field is assigned.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(v);
    // Assigning the field from code does not make the control lose focus, so the exit handler is
    // called by hand to check the name and fill in the description.
    dbCampoExit(dbCampo);
}

// Starts a row for the current kind as type 0, with the next free order of that type: stored
// orders 1, 2 and 5 give 6, and a kind with no such rows gives 1. The maximum is read from the
// table, so rows still held only in the dataset's cache are not counted.
void TF_Config_Boleto::Q_Config_BoletoAfterInsert(data::TDataSet *d) {
    const qint64 tipo = Tipo->TipoAtual();
    d->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_config_boleto"))));
    d->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(tipo);
    d->FieldByName(QStringLiteral("TIPO")).SetValue(0);
    d->FieldByName(QStringLiteral("ORDEM"))
        .SetValue(Contagem(QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 FROM VORNA_FIN.CONFIG_BOLETO\n"
                                          " WHERE ID_TIPO_CODBAR = CAST(:V AS NUMERIC) AND TIPO = 0"),
                           tipo));
}

// Checks the name on every post, whichever control the user was in, and blank names fail too. The
// name is then stored trimmed and in upper case, so ' abc ' becomes 'ABC'; the check ignores case
// and outer spaces, so it still accepts the stored form.
void TF_Config_Boleto::Q_Config_BoletoBeforePost(data::TDataSet *d) {
    data::TField &campo = d->FieldByName(QStringLiteral("NOME_CAMPO"));
    if (!CampoDaModalidade(campo.AsString())) Para(QStringLiteral("Nome de Campo Inválido!"), mtError, dbCampo);
    campo.SetAsString(campo.AsString().trimmed().toUpper());
}

// ---------------------------------------------------------------- copy to another bank

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Copia_Config_Boleto"));
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    SetBounds(0, 0, 520, 220);
    Rotulo(this, this, QStringLiteral("lblTituloBancoOrigem"), QStringLiteral("Banco Origem"), 8, 48, 100);
    lblBancoOrigem = Rotulo(this, this, QStringLiteral("lblBancoOrigem"), QString(), 110, 48, 390);
    Rotulo(this, this, QStringLiteral("lblTituloTipo"), QStringLiteral("Tipo CodBar"), 8, 72, 100);
    lblTipoOrigem = Rotulo(this, this, QStringLiteral("lblTipoOrigem"), QString(), 110, 72, 390);
    Rotulo(this, this, QStringLiteral("lblTituloDestino"), QStringLiteral("Banco Destino"), 8, 104, 100);
    edBancoDestino = Make<TEdit>(this, QStringLiteral("edBancoDestino"), this);
    edBancoDestino->SetBounds(110, 100, 60, 21);
    sbBancoDestino = Make<TSpeedButton>(this, QStringLiteral("sbBancoDestino"), this);
    sbBancoDestino->SetBounds(172, 100, 21, 21);
    lblNomeDestino = Rotulo(this, this, QStringLiteral("lblNomeDestino"), QString(), 200, 104, 300);
    edBancoDestino->OnExit = [this](TObject *s) { edBancoDestinoExit(s); };
    edBancoDestino->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) sbBancoDestino->Click();
    };
    sbBancoDestino->OnClick = [this](TObject *s) { sbBancoDestinoClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

// codigoBancoOrigem and idTipoCodBarOrigem must be set by the caller before the form is shown: the
// captions are read from them here, and B_OKClick copies from idTipoCodBarOrigem.
void TF_Copia_Config_Boleto::FormShow(TObject *) {
    const QString banco = BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_BANCO"), QString(), QString::number(codigoBancoOrigem))
                              .toString();
    lblBancoOrigem->SetCaption(QString::number(codigoBancoOrigem) + QStringLiteral(" - ") + banco);
    const QString tipo = BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_CODBAR"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("ID_TIPO_CODBAR"), QString(), QString::number(idTipoCodBarOrigem))
                             .toString();
    lblTipoOrigem->SetCaption(QString::number(idTipoCodBarOrigem) + QStringLiteral(" - ") + tipo);
}

// Shows the bank's name as feedback only; whether the bank exists is decided in B_OKClick.
void TF_Copia_Config_Boleto::edBancoDestinoExit(TObject *) {
    const qint64 codigo = pagamentos::Numero(edBancoDestino->Text());
    if (codigo == 0) return;
    lblNomeDestino->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_BANCO"), QString(), QString::number(codigo))
                                   .toString());
}

void TF_Copia_Config_Boleto::sbBancoDestinoClick(TObject *) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO"), 2, 1, 0,
        pgWordSearch, QStringLiteral("Nome"));
    if (v.isNull()) return;
    edBancoDestino->SetText(v.toString());
    edBancoDestinoExit(edBancoDestino);
}

// Copies the source kind and its layout rows to the typed bank. The destination is checked before
// any transaction starts, and a refusal aborts so the form stays open with the focus on the field.
void TF_Copia_Config_Boleto::B_OKClick(TObject *Sender) {
    const QString digitado = edBancoDestino->Text().trimmed();
    bool numero = false;
    // The whole text must be a number: '12a' and an empty text both fail the conversion, and the
    // bank is then not looked up.
    const qint64 destino = digitado.toLongLong(&numero);
    if (!numero || Contagem(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = CAST(:V AS NUMERIC)"),
                            destino) == 0) {
        Application->MessageBox(QStringLiteral("Banco Destino informado (") + digitado +
                                    QStringLiteral(") não encontrado !\nInforme um Banco válido!"),
                                kAdvertencia, MB_OK | MB_ICONWARNING);
        if (edBancoDestino->CanFocus()) edBancoDestino->SetFocus();
        data::Abort();
    }
    data::TDatabase *banco = pagamentos::Banco();
    // When the caller already has a transaction open, the copy joins it and leaves commit and
    // rollback to the caller. Otherwise it opens its own, so a failure while copying the rows also
    // takes back the new kind.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        data::TQuery tipo;
        // The copy is stored with CODIGO_BARRA_PADRAO 0 even if the source is a default. This
        // insert does not pass through Q_TipoCodBarBeforePost, so copying a 1 could give the
        // destination bank two defaults.
        tipo.SetSQLText(QStringLiteral(
            "INSERT INTO VORNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
            "SELECT NEXTVAL('vorna_fin.sq_tipo_codbar'), CAST(:DESTINO AS NUMERIC), T.DESCRICAO, 0\n"
            "  FROM VORNA_FIN.TIPO_CODBAR T WHERE T.ID_TIPO_CODBAR = CAST(:ORIGEM AS NUMERIC)\n"
            "RETURNING ID_TIPO_CODBAR"));
        tipo.ParamByName(QStringLiteral("DESTINO")).SetValue(destino);
        tipo.ParamByName(QStringLiteral("ORIGEM")).SetValue(idTipoCodBarOrigem);
        // Opened like a selection although it inserts, because RETURNING hands back the new kind's
        // key. No row comes back when the source kind no longer exists, and then there are no
        // layout rows to copy.
        tipo.Open();
        if (!tipo.IsEmpty()) {
            data::TQuery linhas;
            linhas.SetSQLText(QStringLiteral(
                "INSERT INTO VORNA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM,\n"
                "       DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
                "SELECT NEXTVAL('vorna_fin.sq_config_boleto'), CAST(:NOVO AS NUMERIC), CAST(:DESTINO AS NUMERIC), C.ORDEM,\n"
                "       C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO\n"
                "  FROM VORNA_FIN.CONFIG_BOLETO C WHERE C.ID_TIPO_CODBAR = CAST(:ORIGEM AS NUMERIC)\n"
                " ORDER BY C.TIPO, C.ORDEM, C.SEQUENCIAL_CONFIG_BOLETO"));
            // The rows are attached to the key just returned and to the destination bank; order,
            // field, position, size and type are taken over unchanged.
            linhas.ParamByName(QStringLiteral("NOVO")).SetValue(tipo.Fields(0)->AsLargeInt());
            linhas.ParamByName(QStringLiteral("DESTINO")).SetValue(destino);
            linhas.ParamByName(QStringLiteral("ORIGEM")).SetValue(idTipoCodBarOrigem);
            linhas.ExecSQL();
        }
        if (propria) banco->Commit();
    } catch (const data::EAbort &) {
        // An abort is passed on without a message of its own, which is why it is caught ahead of
        // the general handler that shows the error text.
        if (propria && banco->InTransaction()) banco->Rollback();
        throw;
    } catch (const std::exception &e) {
        if (propria && banco->InTransaction()) banco->Rollback();
        Application->MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") +
                                    QString::fromUtf8(e.what()),
                                kAdvertencia, MB_OK | MB_ICONWARNING);
    }
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}
