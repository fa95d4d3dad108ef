/*
 * Asks for a quantity, a term rule and an origin, then writes further instalments of the payable
 * title open in the detail form. Prepara and the click handlers fill the fields from that form's
 * MainTable, and contrato_ selects between contract and ordinary rules. B_OKClick saves pending
 * edits, has the titulos functions work out amounts, due dates and numbers, runs its checks, and
 * then inserts titles and cost lines in one transaction. v_new_sequencial and v_numero_titulo hold
 * the last instalment written and are cleared when a run fails while writing.
 */
#include "payables/titles/U_GerarParcelasContasPagar.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <memory>

using namespace ui;
using data::Currency;

namespace {

// Columns an instalment copies from its source title.
const char *const kCopiadas[] = {"CODIGO_EMPENHO",
                                 "CODIGO_FORNECEDOR",
                                 "MULTA",
                                 "MORA_DIARIA",
                                 "DESCONTO",
                                 "TIPO_DESCONTO",
                                 "DATA_DESCONTO",
                                 "SEQUENCIAL_ESPECIE_TITULO",
                                 "ABATIMENTO",
                                 "DESPESAS",
                                 "CODIGO_EMPRESA",
                                 "CODIGO_INDICE",
                                 "NUMERO_TITULO_BANCO",
                                 "CODIGO_OBJETO_CUSTO",
                                 "CODIGO_BANCO",
                                 "DESCONTO_DIARIO",
                                 "SEQUENCIAL_NOTA_ENTRADA",
                                 "JUROS_MULTA",
                                 "JUROS_MORA",
                                 "ID_CONTRATO",
                                 "VALOR_JUROS",
                                 "OBSERVACAO",
                                 "MODALIDADE_PAGAMENTO",
                                 "CAMPO_LIVRE",
                                 "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR",
                                 "CODIGO_BANCO_FORNECEDOR",
                                 "CONTA_CORRENTE_FORNECEDOR",
                                 "DIGITO_CONTA_FORNECEDOR",
                                 "TIPO_DOCUMENTO",
                                 "FINALIDADE_DOC",
                                 "TIPO_CONTA",
                                 "INSTRUCAO",
                                 "CARTEIRA",
                                 "FATOR_VENCIMENTO",
                                 "DIGITO_CODIGO_BARRA",
                                 "NOSSO_NUMERO"};

// Builds one INSERT ... SELECT that copies the source row. Column names and T. values come from
// the same loop over kCopiadas, so the two lists cannot fall out of step; a column to be copied is
// added there alone.
QString InsertParcela() {
    QStringList cols, vals;
    for (const char *c : kCopiadas) {
        cols << QString::fromLatin1(c);
        vals << QStringLiteral("T.") + QString::fromLatin1(c);
    }
    // $3 fills both the original and the current due date. A null $6 or $7 keeps the source
    // title's issue date or local company. The ten parameters must be passed in the order of the
    // Execute call in B_OKClick, with $10 the key of the source title.
    return QStringLiteral("INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, "
                          "data_vencimento_original, data_vencimento, valor, origem, data_emissao, "
                          "codigo_empresa_local, "
                          "codigo_usuario, usuario_criacao, ") +
           cols.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT $1, $2, $3, $3, $4, $5, COALESCE($6, T.DATA_EMISSAO), COALESCE($7, "
                          "T.CODIGO_EMPRESA_LOCAL), $8, $9, ") +
           vals.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM vorna_fin.titulo_pagar T WHERE T.sequencial_titulo_pagar = $10");
}

// Ends the handler that calls it: being noreturn, it lets callers go on as if their check had
// passed. The focus is set before the abort, as nothing after it runs.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo, TWinControl *foco = nullptr) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    data::Abort();
}

} // namespace

// Builds the controls in code and connects their events last. Detalhe is kept as a plain pointer
// and read by nearly every handler, so the detail form must stay alive while this one is in use.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent *AOwner, TF_Titulo_Pagar_Detalhe *d)
    : TF_Single_Form(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_GerarParcelasContasPagar"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    SetBounds(0, 0, 460, 330);
    // Makes a label and returns it, so that captions filled in later can be kept in members.
    auto rotulo = [&](const char *n, const char *t, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(n), this);
        l->SetCaption(QString::fromUtf8(t));
        l->SetBounds(x, y, 120, 13);
        return l;
    };
    rotulo("Label1", "Parcelas", 8, 48);
    Edit1 = Make<TEdit>(this, QStringLiteral("Edit1"), this);
    Edit1->SetBounds(8, 64, 60, 21);
    AdrockRadioGroup1 = Make<TRadioGroup>(this, QStringLiteral("AdrockRadioGroup1"), this);
    AdrockRadioGroup1->SetCaption(QStringLiteral("Prazo"));
    // The order of the items is the order of titulos::ModoPrazo; B_OKClick casts the index
    // straight to that type.
    AdrockRadioGroup1->Items()->Assign(QStringList{QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"),
                                                   QStringLiteral("Projeção Dias")});
    AdrockRadioGroup1->SetBounds(80, 44, 130, 80);
    // This date, edtDiaFixo and Edit2 are placed on the same spot; AdrockRadioGroup1Click shows
    // the one that fits the chosen term.
    cxDateEdit1 = Make<TDateTimePicker>(this, QStringLiteral("cxDateEdit1"), this);
    cxDateEdit1->SetBounds(220, 64, 100, 21);
    edtDiaFixo = Make<TEdit>(this, QStringLiteral("edtDiaFixo"), this);
    edtDiaFixo->SetBounds(220, 64, 40, 21);
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), this);
    Edit2->SetBounds(220, 64, 40, 21);
    // The default interval in days for the projection.
    Edit2->SetText(QStringLiteral("30"));
    rotulo("Label3", "Valor Parcela", 8, 136);
    Label7 = rotulo("Label7", "", 110, 136);
    Label5 = rotulo("Label5", "Valor Total Parcela", 8, 156);
    Label6 = rotulo("Label6", "Valor Contrato", 8, 176);
    Label8 = rotulo("Label8", "", 110, 176);
    DBText1 = rotulo("DBText1", "", 110, 156);
    cxRadioGroup1 = Make<TRadioGroup>(this, QStringLiteral("cxRadioGroup1"), this);
    cxRadioGroup1->SetCaption(QStringLiteral("Origem"));
    // Index 1 is the forecast; cxRadioGroup1Click and B_OKClick test for that number.
    cxRadioGroup1->Items()->Assign(QStringList{QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")});
    cxRadioGroup1->SetBounds(8, 200, 150, 60);
    Panel2 = Make<TPanel>(this, QStringLiteral("Panel2"), this);
    Panel2->SetBounds(170, 200, 280, 80);
    auto *l9 = Make<TLabel>(this, QStringLiteral("Label9"), Panel2);
    l9->SetCaption(QStringLiteral("Local"));
    l9->SetBounds(4, 8, 40, 13);
    EditEmpresaLocal = Make<TEdit>(this, QStringLiteral("EditEmpresaLocal"), Panel2);
    EditEmpresaLocal->SetBounds(50, 4, 50, 21);
    B_Local = Make<TSpeedButton>(this, QStringLiteral("B_Local"), Panel2);
    B_Local->SetCaption(QStringLiteral("..."));
    B_Local->SetBounds(102, 4, 23, 22);
    Label10 = Make<TLabel>(this, QStringLiteral("Label10"), Panel2);
    Label10->SetBounds(130, 8, 140, 13);
    auto *l11 = Make<TLabel>(this, QStringLiteral("Label11"), Panel2);
    l11->SetCaption(QStringLiteral("Emissão"));
    l11->SetBounds(4, 40, 50, 13);
    cxDateEdit2 = Make<TDateTimePicker>(this, QStringLiteral("cxDateEdit2"), Panel2);
    cxDateEdit2->SetBounds(60, 36, 100, 21);
    B_OK = NewToolButton(this, ToolBar1, "B_OK", "&OK", "Grava e fecha a tela", false);

    AdrockRadioGroup1->OnClick = [this](TObject *s) { AdrockRadioGroup1Click(s); };
    cxRadioGroup1->OnClick = [this](TObject *s) { cxRadioGroup1Click(s); };
    EditEmpresaLocal->OnExit = [this](TObject *s) { EditEmpresaLocalExit(s); };
    B_Local->OnClick = [this](TObject *s) { B_LocalClick(s); };
    // F3 in the company field does the same as the search button.
    EditEmpresaLocal->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) B_Local->Click();
    };
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
}

// Sets the form up for one of its two uses. The quantity set here survives FormShow, which merely
// rewrites it as a plain whole number.
void TF_GerarParcelasContasPagar::Prepara(bool contrato) {
    contrato_ = contrato;
    data::TQuery *t = Detalhe->MainTable;
    const Currency valor = t->FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // Without a list form the contract value is zero, and the proposed quantity then comes out as
    // 0.
    const Currency contratoValor = Detalhe->Lista ? Detalhe->Lista->v_ValorContrato : Currency();
    // For a contract the proposed number counts the source title too: 1000.00 at 300.00 proposes
    // 3, of which B_OKClick creates 2.
    Edit1->SetText(contrato ? QString::number(titulos::QuantidadeParcelasContrato(contratoValor, valor))
                            : QStringLiteral("1"));
    Label7->SetCaption(titulos::FormataValor(valor));
    cxDateEdit1->SetDate(t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date());
    for (TControl *c : {static_cast<TControl *>(Label5), static_cast<TControl *>(Label6),
                        static_cast<TControl *>(Label8), static_cast<TControl *>(DBText1)})
        c->SetVisible(contrato);
    // A contract starts with the fixed date, an ordinary run with the projection in days.
    AdrockRadioGroup1->SetItemIndex(contrato ? 0 : 2);
}

void TF_GerarParcelasContasPagar::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    bool ok = false;
    const int n = Edit1->Text().trimmed().toInt(&ok);
    // Tidies a number such as 007 to 7. Text that is no number stays as it is, and B_OKClick
    // refuses it.
    if (ok) Edit1->SetText(QString::number(n));
    // Back to 0 at each showing, so a key from an earlier run is not taken for a new one.
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
}

// Shows the field of the chosen term and hides the other two.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject *) {
    const int modo = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->SetVisible(modo == 0);
    edtDiaFixo->SetVisible(modo == 1);
    Edit2->SetVisible(modo == 2);
    // Choosing the fixed date puts the source's due date back over anything typed. The hidden
    // picker still matters in the other modes, since B_OKClick takes its date as the base for all
    // three.
    if (modo == 0)
        cxDateEdit1->SetDate(
            Detalhe->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date());
}

// Each choice of the forecast refills company and issue date from the source title, over earlier
// typing. With the origin kept, the panel is hidden and B_OKClick does not read its fields.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject *) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao) return;
    data::TQuery *t = Detalhe->MainTable;
    EditEmpresaLocal->SetText(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    Label10->SetCaption(t->FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString());
    cxDateEdit2->SetDate(t->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date());
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject *) {
    if (!F_PesquisaGlobal2) return;
    // the companies the user may see
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #4044*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM "
                       "VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN (SELECT * FROM VORNA.EMPRESAS_PERMITIDAS)"),
        1, 2, 1, pgWordSearch);
    // Nothing was chosen: the company typed before stays.
    if (!v.isValid() || v.isNull()) return;
    EditEmpresaLocal->SetText(v.toString());
    // Called by hand because putting text in from code does not leave the field, and the company
    // name beside it has to follow the new code.
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject *) {
    // An empty field is let through here, so the user can leave it; B_OKClick refuses it for a
    // forecast.
    if (EditEmpresaLocal->Text().trimmed().isEmpty()) return;
    Label10->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_EMPRESA"), {}, EditEmpresaLocal->Text().trimmed())
                            .toString());
}

// Checks just that something was typed; whether it is a usable number is tested in B_OKClick. It
// also refreshes the amounts shown beside the quantity.
void TF_GerarParcelasContasPagar::Edit1Exit(TObject *) {
    if (Edit1->Text().trimmed().isEmpty())
        Recusa(QStringLiteral("Digite a quantidade de parcelas !"), mtError, Edit1);
    Label7->SetCaption(
        titulos::FormataValor(Detalhe->MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency()));
    if (contrato_ && Detalhe->Lista)
        Label8->SetCaption(titulos::FormataValor(Detalhe->Lista->v_ValorContrato));
}

// The order matters: save the source, compute, check everything, then write. Each Recusa leaves
// the method at once, so a new check belongs before the transaction.
void TF_GerarParcelasContasPagar::B_OKClick(TObject *) {
    const QString texto = Edit1->Text().trimmed();
    if (texto.isEmpty()) Recusa(QStringLiteral("Digite a quantidade de parcelas !"), mtError, Edit1);
    bool inteiro = false;
    const int n = texto.toInt(&inteiro);
    // Zero passes this test and ends further down, where there is nothing to create.
    if (!inteiro || n < 0)
        Recusa(QStringLiteral("'%1' não é uma quantidade de parcelas válida !").arg(texto), mtError, Edit1);
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes)
        return;

    data::TQuery *t = Detalhe->MainTable;
    // Pending edits are saved first because InsertParcela copies the row from the database, not
    // from the form. Amount and origin are read after this for the same reason. A title with a
    // write-off date is not saved here.
    if (Detalhe->AtivaOuDesativa && t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() &&
        basecomum::EmEdicao(t))
        Detalhe->Grava();

    // In a contract the typed number includes the source title, so 4 creates 3; otherwise 4
    // creates 4.
    const int pular = contrato_ ? 1 : 0;
    const int quantidade = n - pular;
    const Currency valor = t->FieldByName(QStringLiteral("VALOR")).AsCurrency();
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    const QString origem =
        previsao ? QStringLiteral("P") : t->FieldByName(QStringLiteral("ORIGEM")).AsString();
    // The lower bound is needed because a contract with 0 typed gives -1, which as size_t would
    // ask for a huge vector.
    std::vector<Currency> valores(size_t(std::max(quantidade, 0)), valor);
    if (contrato_) {
        bool valida = true;
        const Currency contrato = Detalhe->Lista ? Detalhe->Lista->v_ValorContrato : Currency();
        // Takes n, not quantidade, since the function leaves out the source title itself. Its n -
        // 1 amounts match quantidade, which keeps the index into valores in range.
        const auto r = titulos::ValoresParcelasContrato(contrato, valor, n, valida);
        // the last instalment takes the contract's difference: it must stay above 0
        if (!valida)
            Recusa(QStringLiteral("Valor total parcelas diferente do valor do contrato !"), mtError, Edit1);
        // Forecast instalments keep the source's plain amount, also when the source is itself a
        // forecast; the contract's difference is put on the last one for other origins. The
        // validity check above applies to both.
        if (origem != QLatin1String("P")) valores = r;
    }
    // For example a contract of one instalment, which the source title already covers. No row is
    // written.
    if (quantidade <= 0) {
        MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, {mbOK});
        return;
    }

    // every check before the first row: nothing stays of a refused run
    Detalhe->Verifica_Rateio();
    // Both stay unset when the origin is kept, and the COALESCE in InsertParcela then uses the
    // source title's own values.
    QVariant local, emissao;
    if (previsao) {
        if (EditEmpresaLocal->Text().trimmed().isEmpty())
            Recusa(QStringLiteral("É necessário informar a Empresa Local!  "), mtError, EditEmpresaLocal);
        if (!cxDateEdit2->Date().isValid())
            Recusa(QStringLiteral("É necessário informar data de Emissão!  "), mtError);
        bool ok = false;
        local = EditEmpresaLocal->Text().trimmed().toLongLong(&ok);
        if (!ok)
            Recusa(QStringLiteral("É necessário informar a Empresa Local!  "), mtError, EditEmpresaLocal);
        emissao = cxDateEdit2->Date();
    }
    // The clamp turns -1, no term chosen, into 0, the fixed date.
    const titulos::ModoPrazo modo = titulos::ModoPrazo(std::clamp(AdrockRadioGroup1->ItemIndex(), 0, 2));
    // Text that is no number reads as 0: as the fixed day it means the base's day, as the interval
    // it gives every instalment the same date.
    const std::vector<QDate> vencimentos =
        titulos::VencimentosParcelas(cxDateEdit1->Date(), quantidade, modo,
                                     edtDiaFixo->Text().trimmed().toInt(), Edit2->Text().trimmed().toInt());
    const QStringList numeros = titulos::NumerosParcelas(
        t->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), quantidade, contrato_);
    const QVariant origemChave = t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    data::TDatabase *db = t->Database();
    // Looks up all the new numbers before anything is written, so a clash on the third does not
    // leave the first two behind.
    for (const QString &numero : numeros) {
        const QVariant existe = db->ExecuteScalar(
            QStringLiteral(
                "SELECT 1 FROM vorna_fin.titulo_pagar WHERE numero_titulo = $1 AND codigo_empresa = $2"
                " AND sequencial_especie_titulo = $3 AND codigo_fornecedor IS NOT DISTINCT FROM $4 LIMIT 1"),
            {numero, t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
             t->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value(),
             t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()});
        // An invalid value means that no row came back, so the number is free.
        if (existe.isValid())
            Recusa(
                QStringLiteral(
                    "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                    "espécie e empresa!"),
                mtWarning);
    }

    // the source's cost lines, in key order
    std::vector<Currency> custos;
    // Runs parallel to custos: entry k of both is the same cost line. The four values are cost
    // object, commitment, origin and history, and the INSERT below picks them by position 0 to 3.
    std::vector<QVariantList> linhas;
    {
        // Has its own block so that the query is gone before the transaction starts.
        data::TQuery c;
        c.SQL()
            << QStringLiteral(
                   "SELECT /*PRG #4044*/ CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO")
            << QStringLiteral("  FROM VORNA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")
            << QStringLiteral(" ORDER BY ID_CUSTO_TITULO_PAGAR");
        c.ParamByName(QStringLiteral("CHAVE")).SetValue(origemChave);
        c.Open();
        for (c.First(); !c.Eof(); c.Next()) {
            custos.push_back(c.FieldByName(QStringLiteral("VALOR")).AsCurrency());
            linhas.push_back({c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(),
                              c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(),
                              c.FieldByName(QStringLiteral("ORIGEM")).Value(),
                              c.FieldByName(QStringLiteral("ID_HISTORICO")).Value()});
        }
    }

    // If the caller already has a transaction open, this run joins it and leaves commit and
    // rollback to the caller.
    const bool propria = !db->InTransaction();
    v_new_sequencial = 0;
    try {
        if (propria) db->StartTransaction();
        const QString insert = InsertParcela();
        for (int i = 1; i <= quantidade; ++i) {
            // The key is drawn before the INSERT because the cost lines have to refer to it.
            const qlonglong chave = qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_PAGAR")));
            Currency montante = valores[size_t(i - 1)];
            // Applies to the last instalment of an ordinary run whose title came from an invoice
            // and is no forecast. The sum includes the instalments inserted in earlier passes, as
            // they carry the copied invoice key: invoice 1000, source 300, two instalments gives
            // 300 first, then 1000 - 600 = 400.
            if (!contrato_ && i == quantidade && origem != QLatin1String("P") &&
                !t->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) {
                // the last one takes what the invoice still leaves open
                const QVariant resto = db->ExecuteScalar(
                    QStringLiteral(
                        "SELECT n.valor_total - COALESCE((SELECT SUM(x.valor) FROM vorna_fin.titulo_pagar x"
                        " WHERE x.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)"
                        " FROM vorna_mat.nota_entrada n WHERE n.sequencial_nota_entrada = $1"),
                    {t->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()});
                if (resto.isValid() && !resto.isNull()) {
                    const Currency r = Currency::Parse(resto.toString());
                    // With nothing left open, or no invoice found, the instalment keeps the
                    // source's amount.
                    if (r > Currency()) {
                        montante = r;
                        Label7->SetCaption(titulos::FormataValor(r));
                    }
                }
            }
            // The amount goes over as text, so it does not pass through a floating-point number on
            // the way to the database.
            db->Execute(insert, {chave, numeros[i - 1], vencimentos[size_t(i - 1)], montante.ToText(), origem,
                                 emissao, local, CodigoUsuarioBanco(), UsuarioBanco(), origemChave});
            // Uses the final amount, which may differ from the source's: cost lines of 200 and 100
            // for an instalment of 400 become 200 and 200. A source without cost lines gives an
            // empty list and no cost rows.
            const std::vector<Currency> partes = titulos::CopiaCustos(custos, montante);
            for (size_t k = 0; k < partes.size(); ++k)
                db->Execute(
                    QStringLiteral(
                        "INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar,"
                        " sequencial_titulo_pagar, codigo_objeto_custo, valor, codigo_empenho, origem,"
                        " id_historico) VALUES (nextval('vorna_fin.sq_custo_titulo_pagar'), $1, $2, $3,"
                        " $4, $5, $6)"),
                    {chave, linhas[k][0], partes[k].ToText(), linhas[k][1], linhas[k][2], linhas[k][3]});
            // Overwritten in each pass, so after the loop key and number are those of the last
            // instalment.
            v_new_sequencial = chave;
            v_numero_titulo = numeros[i - 1];
        }
        if (propria) db->Commit();
    } catch (...) {
        // Rolls back just a transaction started here, and only if it is still open, since the
        // failure may already have ended it.
        if (propria && db->InTransaction()) db->Rollback();
        // The rows of these keys are not to be relied on after a failure, so key and number are
        // cleared before the error goes on to the caller.
        v_new_sequencial = 0;
        v_numero_titulo.clear();
        throw;
    }
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
}
