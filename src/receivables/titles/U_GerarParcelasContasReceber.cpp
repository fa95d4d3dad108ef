/*
 * Copies one receivable title into a run of further instalments and drives the small form that
 * asks how many and with which due dates. The form checks the input and hands over to
 * GeraParcelas, which saves the list's row, locks the source title, plans counters and dates,
 * checks the numbers and then inserts. GeraParcelas opens a transaction when none is active;
 * otherwise commit and rollback stay with whoever opened it. Refusals raised there travel as
 * data::Exception, and the OK handler turns the ones it recognises into message boxes. Prepara
 * fills the form from the list's current row, so the list must stand on the title to copy.
 */
#include "receivables/titles/U_GerarParcelasContasReceber.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "receivables/titles/RegrasTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

using namespace ui;
using data::Currency;

namespace {

// Columns an instalment copies unchanged from its source. The settlement
// (date, amount, user, kind, bordero) is not copied: a copy is born open; nor
// is the slip number, which would let a bank return settle the wrong title.
const char *const kCopiadas[] = {
    "SEQUENCIAL_COBRANCA", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPENHO", "CODIGO_CLIENTE",
    "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "SEQUENCIAL_TITULO_ANTERIOR",
    "DATA_EMISSAO", "VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "ORIGEM", "JUSTIFICATIVA",
    "COMISSAO", "TERMO_RESPONSABILIDADE", "USUARIO_REABERTURA", "DATA_REABERTURA", "DATA_COMISSAO", "ABATIMENTO",
    "DESPESAS", "NUMERO_COBRANCA", "NUMERO_RECNO_DATAFLEX", "CODIGO_REPRESENTANTE_BAIXA", "SEQUENCIAL_AD",
    "CODIGO_INDICE", "CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE", "BANCO_CORRESPONDENTE", "OBSERVACAO",
    "DATA_LUCRO_PERDA", "CODIGO_INDICE_LUCRO_PERDA", "VALOR_LUCRO_PERDA", "ID_CONTRATO", "ID_ESPECIE_COBRANCA",
    "CODIGO_EMPRESA_LOCAL", "CODIGO_CLIENTE_EMITENTE", "CODIGO_OBJETO_CUSTO", "MANUAL"};

// Builds an INSERT fed by a SELECT on the source row, so the copied values stay in the database.
// $1 is the new key, $2 the number, $3 the due date (written to both date columns) and $4 the
// source key. Column list and select list grow in the same loop, which keeps them in step: a
// column to be copied is added to kCopiadas alone.
QString InsertParcela() {
    QStringList cols, vals;
    for (const char *c : kCopiadas) {
        cols << QString::fromLatin1(c);
        vals << QStringLiteral("T.") + QString::fromLatin1(c);
    }
    // a copy of a title under approval starts its own approval
    return QStringLiteral("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                          "data_vencimento_original, data_vencimento, numero_titulo_banco, situacao_aprovacao, ") +
           cols.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT $1, $2, $3, $3, '.', CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN NULL ELSE 'P' "
                          "END, ") +
           vals.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM vorna_fin.titulo_receber T WHERE T.sequencial_titulo_receber = $4");
}

// Leaves through data::Abort, so code after a guarded call can rely on the refused condition being
// false.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo, TWinControl *foco = nullptr) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    data::Abort();
}

// The instalments' due dates start from the title's original due date.
const char *const kSemVencimentoOriginal =
    "O título não tem vencimento original: informe o \"Vencimento Original\" antes de gerar as parcelas !";

// A whole number typed in a field; false for anything else.
bool Inteiro(const QString &texto, int &n) {
    bool ok = false;
    // toInt gives 0 when it fails, so n is 0 whenever the answer is false; empty text, "2x" and
    // numbers beyond int all end that way.
    n = texto.trimmed().toInt(&ok);
    return ok;
}

} // namespace

namespace receber {

// The first copy takes primeiroContador itself, and d is moved before it is stored, so that copy
// is already one step after the source. Counter 2, three copies and 30 days from 10 April give 2
// on 10 May, 3 on 9 June and 4 on 9 July; without projection the three stay on 10 April. A
// quantity of zero or less gives an empty plan.
std::vector<Parcela> PlanoParcelas(qint64 primeiroContador, int quantidade, bool projecao, int dias,
                                   const QDate &vencimentoOriginal) {
    std::vector<Parcela> r;
    QDate d = vencimentoOriginal;
    for (int i = 0; i < quantidade; ++i) {
        if (projecao) d = d.addDays(dias);
        r.push_back({primeiroContador + i, d});
    }
    return r;
}

qint64 GeraParcelas(TF_Titulo_Receber_Novo *lista, qint64 chave, int quantidade, bool projecao, int dias,
                    bool contrato) {
    data::TQuery *t = lista->Q_Titulo_Receber;
    data::TDatabase *db = t->Database();
    // A transaction that is already open belongs to the caller: it is neither committed nor rolled
    // back here, and a failure is only passed on.
    const bool propria = !db->InTransaction();
    qint64 ultima = 0;
    try {
        if (propria) db->StartTransaction();
        // what the row holds goes in the same transaction
        if (basecomum::EmEdicao(t)) t->Post();
        if (t->UpdatesPending()) t->ApplyUpdates();
        // the source, held while its copies are written
        data::TQuery s;
        // FOR UPDATE holds the source row until the transaction ends, so nobody else changes the
        // number, dates or client between this reading and the inserts.
        s.SQL() << QStringLiteral("SELECT NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO,")
                << QStringLiteral("       CODIGO_CLIENTE, DATA_VENCIMENTO_ORIGINAL FROM VORNA_FIN.TITULO_RECEBER")
                << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric) FOR UPDATE");
        s.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        s.Open();
        if (s.IsEmpty()) throw data::Exception(QStringLiteral("Título a receber não encontrado!"));
        // the instalments' due dates start from it: nothing is made without it
        if (s.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).IsNull())
            throw data::Exception(QString::fromUtf8(kSemVencimentoOriginal));
        const QVariant empresa = s.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        const QVariant separador = BuscaCampo(QStringLiteral("VORNA_FIN.PARAMETROS"),
                                              QStringLiteral("SEPARADOR_SUFIXO_PARCELA"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
        // The number is split with the company's own separator into the prefix the copies share
        // and the counter the first of them takes.
        const NumeroParcela n =
            DivideNumeroParcela(s.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), separador.toString());
        // For a contract the source counts as one of the instalments: 12 asked for makes 11
        // copies, and 1 makes none, in which case the answer is 0.
        const int copias = contrato ? quantidade - 1 : quantidade;
        const std::vector<Parcela> plano =
            PlanoParcelas(n.contador, copias, projecao, dias,
                          s.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date());
        QStringList numeros;
        for (const Parcela &p : plano)
            numeros << FormataNumeroTituloReceber(n.prefixo, QString(), QString(), empresa.toDouble(),
                                                  double(p.contador));
        // every number before the first copy
        for (const QString &numero : numeros) {
            // IS NOT DISTINCT FROM lets an empty issue date or client match another empty one;
            // with a plain "=" such a duplicate would go unnoticed.
            const QVariant existe = db->ExecuteScalar(
                QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber WHERE numero_titulo = $1 AND codigo_empresa = $2"
                               " AND sequencial_especie_titulo = $3 AND data_emissao IS NOT DISTINCT FROM $4"
                               " AND codigo_cliente IS NOT DISTINCT FROM $5 LIMIT 1"),
                {numero, empresa, s.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value(),
                 s.FieldByName(QStringLiteral("DATA_EMISSAO")).Value(),
                 s.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()});
            if (existe.isValid() && !existe.isNull())
                throw data::Exception(QStringLiteral(
                    "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                    "emissão, espécie e empresa!"));
        }
        const QString insert = InsertParcela();
        for (size_t i = 0; i < plano.size(); ++i) {
            const qint64 nova = qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_RECEBER")));
            // numeros was filled from plano in the same order, so one index serves both.
            db->Execute(insert, {nova, numeros[qsizetype(i)], plano[i].vencimento, chave});
            InsereClausulaIn(33, nova);
            ultima = nova;
        }
        if (propria) db->Commit();
    } catch (...) {
        // InTransaction is asked again because the failure may have come when the transaction was
        // no longer open.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    // The row's cached changes are confirmed only once the writes have succeeded. On a failure the
    // rethrow skips this, and they stay pending in the list.
    if (t->UpdatesPending()) t->CommitUpdates();
    return ultima;
}

} // namespace receber

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent *AOwner, TF_Titulo_Receber_Novo *Lista)
    : TF_Single_Form(AOwner), Lista(Lista) {
    // Label3 and Edit2 are placed on the same spot, and the "Prazo" choice shows one or the other.
    // The visibility of Label6 doubles as the contract mode switch that Edit1Exit and B_OKClick
    // read.
    SetName(QStringLiteral("F_GerarParcelasContasReceber"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
    SetBounds(0, 0, 420, 240);
    auto rotulo = [&](const char *nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), this);
        l->SetCaption(texto);
        l->SetBounds(x, y, 150, 13);
        return l;
    };
    rotulo("LabelParcelas", QStringLiteral("Parcelas"), 8, 48);
    Edit1 = Make<TEdit>(this, QStringLiteral("Edit1"), this);
    Edit1->SetBounds(8, 64, 60, 21);
    AdrockRadioGroup1 = Make<TRadioGroup>(this, QStringLiteral("AdrockRadioGroup1"), this);
    AdrockRadioGroup1->SetCaption(QStringLiteral("Prazo"));
    AdrockRadioGroup1->Items()->Assign(QStringList{QStringLiteral("Fixo"), QStringLiteral("Projeção Dias")});
    AdrockRadioGroup1->SetBounds(80, 44, 140, 60);
    rotulo("LabelPrazo", QStringLiteral("Prazo"), 232, 48);
    Label3 = rotulo("Label3", QString(), 232, 66);
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), this);
    Edit2->SetText(QStringLiteral("30"));
    Edit2->SetBounds(232, 64, 60, 21);
    Label4 = rotulo("Label4", QStringLiteral("Valor Parcela"), 8, 112);
    Label7 = rotulo("Label7", QString(), 120, 112);
    Label5 = rotulo("Label5", QStringLiteral("Valor Total Parcela"), 8, 132);
    Label8 = rotulo("Label8", QString(), 120, 132);
    Label6 = rotulo("Label6", QStringLiteral("Valor Contrato"), 8, 152);
    DBText1 = rotulo("DBText1", QString(), 120, 152);
    Label5->SetVisible(false);
    Label8->SetVisible(false);
    // on the toolbar beside Sair, as the toolbar lays its buttons out
    B_OK = NewToolButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"),
                         QStringLiteral("Grava e fecha a tela"));
    AdrockRadioGroup1->OnClick = [this](TObject *s) { AdrockRadioGroup1Click(s); };
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
}

void TF_GerarParcelasContasReceber::Prepara() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    Label3->SetCaption(t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))
                           .AsDateTime()
                           .date()
                           .toString(QStringLiteral("dd/MM/yyyy")));
    Label7->SetCaption(titulos::FormataValor(t->FieldByName(QStringLiteral("VALOR")).AsCurrency()));
    Edit1->SetText(QStringLiteral("1"));
    for (TLabel *l : {Label5, Label8, Label6, DBText1})
        l->SetVisible(false);
    AdrockRadioGroup1->SetItemIndex(1);
    // Called directly so that the fields match the choice without depending on the index change
    // raising a click.
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

// The key is reset on each show, so a caller that finds 0 after closing knows nothing was made.
// The number text is cleared only by OK, so the key is the one to test.
void TF_GerarParcelasContasReceber::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(TObject *) {
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->SetVisible(fixo);
    Edit2->SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject *) {
    const QString texto = Edit1->Text().trimmed();
    if (texto.isEmpty()) Recusa(QStringLiteral("Digite a quantidade de parcelas !"), mtError, Edit1);
    int q = 0;
    if (!Inteiro(texto, q)) return; // told on OK
    Label4->SetVisible(true);
    // The amount is repeated in full on each instalment, not divided. A contract of 1.200,00 with
    // a title of 100,00 therefore needs exactly 12; 11 is refused because 1.100,00 differs.
    const Currency total = Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("VALOR")).AsCurrency() * q;
    if (Label8->Visible()) Label8->SetCaption(titulos::FormataValor(total));
    if (Label6->Visible() && total != ValorContrato)
        Recusa(QStringLiteral("Valor total parcelas diferente do valor do contrato !"), mtError, Edit1);
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject *) {
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes) return;
    // A speed button takes no focus, so the exit check of Edit1 may not have run; the quantity and
    // contract checks are made again here.
    const QString texto = Edit1->Text().trimmed();
    int q = 0;
    // no instalment to make is refused, not reported as done
    if (texto.isEmpty() || (Inteiro(texto, q) && q == 0))
        Recusa(QStringLiteral("Digite a quantidade de parcelas !"), mtError, Edit1);
    if (!Inteiro(texto, q) || q < 0)
        Recusa(QStringLiteral("'%1' não é uma quantidade de parcelas válida !").arg(texto), mtError, Edit1);
    const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
    // With "Fixo" the days stay 0 and Edit2 is not read.
    int dias = 0;
    if (projecao && !Inteiro(Edit2->Text(), dias))
        Recusa(QStringLiteral("'%1' não é um número de dias válido !").arg(Edit2->Text().trimmed()), mtError, Edit2);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // GeraParcelas makes the same test on the locked row; asking here spares the user a started
    // transaction. No field gets the focus, as the date is not edited on this form.
    if (t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).IsNull())
        Recusa(QString::fromUtf8(kSemVencimentoOriginal), mtError);
    const bool contrato = Label6->Visible();
    if (contrato && t->FieldByName(QStringLiteral("VALOR")).AsCurrency() * q != ValorContrato)
        Recusa(QStringLiteral("Valor total parcelas diferente do valor do contrato !"), mtError, Edit1);
    // Cleared before the attempt, so a failure cannot leave the result of an earlier run behind.
    v_new_sequencial = 0;
    v_numero_titulo.clear();
    try {
        v_new_sequencial =
            receber::GeraParcelas(Lista, t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt(), q, projecao, dias,
                                  contrato);
    } catch (const data::EAbort &) {
        // An abort has already been dealt with and passes on without a second message.
        throw;
    } catch (const data::Exception &e) {
        v_new_sequencial = 0;
        // The refusals are told apart by their text, so this prefix and kSemVencimentoOriginal
        // must stay equal to what GeraParcelas throws. Other errors go on unchanged.
        if (e.Message().startsWith(QStringLiteral("Operação não permitida!"))) Recusa(e.Message(), mtWarning);
        if (e.Message() == QString::fromUtf8(kSemVencimentoOriginal)) Recusa(e.Message(), mtError);
        throw;
    }
    // Read back from the database so the form reports the number as stored; with no copy made it
    // stays empty.
    if (v_new_sequencial)
        v_numero_titulo = t->Database()
                              ->ExecuteScalar(QStringLiteral("SELECT numero_titulo FROM vorna_fin.titulo_receber "
                                                             "WHERE sequencial_titulo_receber = $1"),
                                              {v_new_sequencial})
                              .toString();
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtWarning, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
}
