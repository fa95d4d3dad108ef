/*
 * Reads the last slip number and the range end in one query, lets two comparisons choose between
 * no warning, ending soon and ended, and passes the composed text to a modal window.
 * VerificaFaixaNossoNumero drives the rest: it calls MensagemFaixaNossoNumero for the text and
 * MostraMensagemNossoNumero for the window, which lives in the global F_MensagemNossoNumero just
 * while it is shown. The caller is held until the user closes the window and then gets the result.
 */
#include "slips/runs/U_MensagemNossoNumero.h"

#include "platform/data/Data.h"

TF_MensagemNossoNumero *F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(ui::TComponent *AOwner) : TF_Single_Form5(AOwner) {
    SetName("F_MensagemNossoNumero");
    SetCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    // A client area of 469 x 225 inside the window's frame and caption.
    SetWidth(469 + 16);
    SetHeight(225 + 39);
    Position = ui::poScreenCenter;
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    lblMensagem = ui::Make<ui::TLabel>(this, "lblMensagem", this);
    // Without AutoSize the label keeps the bounds set below, and WordWrap folds a long bank or
    // account name inside them.
    lblMensagem->AutoSize = false;
    lblMensagem->WordWrap = true;
    lblMensagem->SetAlignment(ui::taCenter);
    lblMensagem->Font()->SetColor(ui::clRed);
    lblMensagem->Font()->SetStyle(ui::fsBold);
    lblMensagem->SetBounds(7, 44, 455, 123);
    Label1 = ui::Make<ui::TLabel>(this, "Label1", this);
    Label1->SetCaption(QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize\n"
                                      "a Faixa de números válidos, acesse o cadastro de Contas Correntes\n"
                                      "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
    Label1->AutoSize = false;
    Label1->WordWrap = true;
    Label1->SetBounds(7, 170, 455, 52);
}

// Builds the text without touching the database. With Acabou and PorBanco both false it begins "A
// faixa de nosso-número atual da conta corrente 123-4(MATRIZ) está acabando!!" for that account
// name; with both true it is "A faixa de nosso-número acabou!". Atual is printed as given, and the
// caller passes the next number, not the last one used.
QString MensagemFaixaNossoNumero(bool Acabou, bool PorBanco, const QString &NomeConta, qint64 Atual, qint64 Limite,
                                 const QString &NomeBanco) {
    const QChar cr(u'\r');
    QString m = Acabou ? QStringLiteral("A faixa de nosso-número ") : QStringLiteral("A faixa de nosso-número atual ");
    const QString fim = Acabou ? QStringLiteral("acabou!") : QStringLiteral("está acabando!!");
    m += PorBanco ? fim : QStringLiteral("da conta corrente ") + NomeConta + QLatin1Char(' ') + fim;
    m += cr + QStringLiteral("Nosso-Número: ") + cr + QStringLiteral(" Atual  -> ") + QString::number(Atual) + cr +
         QStringLiteral(" Limite -> ") + QString::number(Limite) + cr + cr + QStringLiteral("Entre em contato com o Banco ") +
         NomeBanco + QStringLiteral(", para obter uma nova faixa.");
    return m;
}

void MostraMensagemNossoNumero(const QString &Mensagem) {
    // The form is published in the global before ShowModal and is freed on both ways out, so the
    // pointer is null again when the function returns or throws.
    F_MensagemNossoNumero = ui::CreateForm<TF_MensagemNossoNumero>(ui::Application);
    try {
        F_MensagemNossoNumero->lblMensagem->SetCaption(Mensagem);
        F_MensagemNossoNumero->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_MensagemNossoNumero);
        // The exception goes on to the caller; VerificaFaixaNossoNumero catches it there if it
        // derives from std::exception.
        throw;
    }
    ui::FreeAndNil(F_MensagemNossoNumero);
}

bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SequencialContaCorrente) {
    bool resultado = false;
    try {
        data::TQuery q;
        q.DatabaseName = QStringLiteral("Data_Base");
        // The numbering type decides whose counter is read: 'B', also taken when the type is null,
        // uses the bank's numero_boleto, another value the account's. The range end and the
        // warning settings come from the account in both cases. The joins require the account to
        // belong to an agency of the given bank, otherwise no row comes back.
        q.SetSQLText(QStringLiteral(
            "SELECT coalesce(b.tipo_numeracao_boleto, 'B') AS tipo_numeracao_boleto,\n"
            "       CASE WHEN coalesce(b.tipo_numeracao_boleto, 'B') = 'B' THEN coalesce(b.numero_boleto, 0)\n"
            "            ELSE coalesce(c.numero_boleto, 0) END AS numero_boleto,\n"
            "       b.nome AS nome_banco,\n"
            "       c.numero_conta || '-' || coalesce(c.digito_conta, '') || '(' || coalesce(c.nome, '') || ')' AS nome_conta,\n"
            "       c.nosso_numero_fim, coalesce(c.flag_mensagem, 0) AS flag_mensagem,\n"
            "       coalesce(c.quantidade_resta_msg, 0) AS quantidade_resta_msg\n"
            "  FROM vorna_fin.banco b\n"
            "  JOIN vorna_fin.agencia a ON a.codigo_banco = b.codigo_banco\n"
            "  JOIN vorna_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia\n"
            " WHERE b.codigo_banco = :BANCO AND c.sequencial_conta_corrente = :CONTA"));
        q.ParamByName(QStringLiteral("BANCO")).SetValue(CodigoBanco);
        q.ParamByName(QStringLiteral("CONTA")).SetValue(SequencialContaCorrente);
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).IsNull()) return false;
        const qint64 ultimo = q.FieldByName(QStringLiteral("NUMERO_BOLETO")).AsLargeInt();
        const qint64 fim = q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).AsLargeInt();
        // The counter holds the last number given out, so the number to be tested and shown is one
        // higher.
        const qint64 proximo = ultimo + 1;
        const bool porBanco = q.FieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO")).AsString() == QLatin1String("B");
        const QString conta = q.FieldByName(QStringLiteral("NOME_CONTA")).AsString();
        const QString banco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
        // With the end at 100 and the last number 99, the next is 100: the window says the range
        // has ended, yet the result stays false because 100 can still be used. With the last
        // number 100 the next is 101 and the result is true.
        if (fim <= proximo) {
            // Decided before the window opens, so a failure while showing it does not lose the
            // result.
            resultado = fim < proximo;
            MostraMensagemNossoNumero(MensagemFaixaNossoNumero(true, porBanco, conta, proximo, fim, banco));
        } else if (fim <= ultimo + q.FieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG")).AsLargeInt() &&
                   q.FieldByName(QStringLiteral("FLAG_MENSAGEM")).AsInteger() == 1) {
            // Reached while numbers are left. With 90 used, an end of 100 and a remainder of 10,
            // 100 <= 90 + 10 holds and the warning appears; with 89 used it does not.
            MostraMensagemNossoNumero(MensagemFaixaNossoNumero(false, porBanco, conta, proximo, fim, banco));
        }
    } catch (const std::exception &) {
    }
    return resultado;
}
