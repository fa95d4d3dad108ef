/*
 * Turns a CMC-7 line, from the serial reader or typed, into the paying account of the write-off
 * dialog. Both sources end in ComDataPacket1Packet, which cuts the line by position, looks the
 * account up, asks the user when several match, and then writes to the payment's dataset and to
 * the dialog. Prepara must run when the dialog shows, as it reads the setting and opens the port;
 * the constructor only builds and wires the parts.
 */
#include "payments/LeitorChequeBaixa.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/CopiaCheque.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/LeitorCMC7.h"
#include "platform/ui/Dialogs.h"

using namespace ui;

LeituraCMC7 PartesCMC7(const QString &leitura) {
    return {leitura.mid(0, 3), leitura.mid(3, 4), leitura.mid(12, 6), leitura.mid(25, 6)};
}

QList<ContaDaLeitura> ContasDaLeitura(const LeituraCMC7 &l) {
    bool ok = false;
    // Leading zeros vanish, so 001 looks for bank 1; the agency is compared as text and keeps its
    // zeros.
    const int banco = l.banco.toInt(&ok);
    if (!ok) throw data::Exception(QStringLiteral("O banco da leitura não é um número."));
    data::TQuery q;
    // Punctuation is removed before the last six digits are taken. Number 12345-6 with check digit
    // 7 answers to 123456 and, with the digit included, to 234567.
    q.SetSQLText(QStringLiteral(
        "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, BTRIM(CC.NUMERO_CONTA) AS NUMERO_CONTA\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE CC\n"
        "  JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        " WHERE AG.CODIGO_BANCO = CAST(:BANCO AS NUMERIC) AND AG.CODIGO_AGENCIA = :AGENCIA\n"
        "   AND VORNA.PERMISSAO_EMPRESA(CC.CODIGO_EMPRESA) = 1\n"
        "   AND (right(regexp_replace(CC.NUMERO_CONTA, '[^0-9]', '', 'g'), 6) = :CONTA\n"
        "        OR right(regexp_replace(CC.NUMERO_CONTA || coalesce(CC.DIGITO_CONTA, ''), '[^0-9]', '', 'g'), 6) = :CONTA)\n"
        " ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("BANCO")).SetValue(banco);
    q.ParamByName(QStringLiteral("AGENCIA")).SetAsString(l.agencia);
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(l.conta);
    q.Open();
    QList<ContaDaLeitura> r;
    for (; !q.Eof(); q.Next())
        r << ContaDaLeitura{q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt(),
                            q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString()};
    return r;
}

TLeitorChequeBaixa::TLeitorChequeBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo, TWinControl *pai, int x, int y)
    : TComponent(dialogo), dialogo_(dialogo) {
    ComPort = new serial::TComPort(this);
    ComDataPacket1 = new serial::TComDataPacket(this);
    // The lamp and the buttons are made on the dialog, the port and the packet on this object, so
    // the two groups need not be destroyed together.
    ComLed1 = Make<serial::TComLed>(dialogo, QStringLiteral("ComLed1"), pai);
    ComLed1->SetBounds(x, y + 4, 16, 16);
    serial::PreparaLeitorCMC7(*ComPort, *ComDataPacket1, *ComLed1);
    ComDataPacket1->OnPacket = [this](TObject *, const QString &s) { ComDataPacket1Packet(s); };
    B_Porta = Make<TSpeedButton>(dialogo, QStringLiteral("B_Porta"), pai);
    B_Porta->SetCaption(QStringLiteral("&Leitor"));
    B_Porta->SetBounds(x + 20, y, 60, 24);
    B_Porta->OnClick = [this](TObject *s) { B_PortaClick(s); };
    b_CodBarManual = Make<TSpeedButton>(dialogo, QStringLiteral("b_CodBarManual"), pai);
    b_CodBarManual->SetCaption(QStringLiteral("CodBar &Manual"));
    b_CodBarManual->SetBounds(x + 84, y, 100, 24);
    b_CodBarManual->OnClick = [this](TObject *s) { b_CodBarManualClick(s); };
}

TLeitorChequeBaixa::~TLeitorChequeBaixa() {
    // The lamp may be gone already.
    ComPort->AfterOpen = nullptr;
    // Must be cleared before Close, which would fire it.
    ComPort->AfterClose = nullptr;
    // An exception leaving a destructor would end the program, so a failing Close is swallowed.
    try {
        if (ComPort && ComPort->Connected()) ComPort->Close();
    } catch (...) {
    }
}

void TLeitorChequeBaixa::Prepara(const QString &tipoBaixa) {
    utiliza_leitor_cheque = pagamentos::Inteiro(LeConfiguracao(QStringLiteral("UTILIZA_LEITOR_CHEQUE")));
    const bool usa = utiliza_leitor_cheque == 1 && tipoBaixa.trimmed() != QLatin1String("T");
    for (TControl *c : std::initializer_list<TControl *>{B_Porta, b_CodBarManual, ComLed1}) c->SetVisible(usa);
    if (!usa) return;
    // An abort while the port is set up must not keep the dialog from showing: the buttons stay
    // visible, so the user can adjust the port or type the line. Other exceptions pass on.
    try {
        ConfiguraLeitor();
    } catch (const data::EAbort &) {
    }
}

void TLeitorChequeBaixa::ConfiguraLeitor() {
    serial::ConfiguraLeitorCMC7(*ComPort, *ComDataPacket1, EmpresaAtual(), NomeEstacao(), false,
                        QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas "
                                       "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
}

void TLeitorChequeBaixa::B_PortaClick(TObject *) {
    serial::AjustaPortaLeitor(*ComPort);
}

void TLeitorChequeBaixa::b_CodBarManualClick(TObject *) {
    QString texto;
    if (!Dialogs().Input(QStringLiteral("Código de Barras - Manual"), QStringLiteral("Código de Barras"), texto)) return;
    if (texto.trimmed().isEmpty()) return;
    // Passed as typed, spaces included, and the parts are cut by position; true skips the test for
    // the active window.
    ComDataPacket1Packet(texto, true);
}

void TLeitorChequeBaixa::ComDataPacket1Packet(const QString &leitura, bool digitada) {
    if (!digitada && !dialogo_->Active()) return;
    QList<ContaDaLeitura> contas;
    try {
        contas = ContasDaLeitura(PartesCMC7(leitura));
    } catch (const data::EAbort &) {
        // EAbort is the silent stop and goes on up without a message here; other failures, such as
        // a bank that is not a number, are reported below.
        throw;
    } catch (...) {
        MessageDlg(QStringLiteral("Erro na leitura do cheque!"), mtError, {mbOK});
        return;
    }
    if (contas.isEmpty()) {
        Application->MessageBox(QStringLiteral("Conta Corrente não encontrada."), QStringLiteral(".:: Advertência ::."),
                                MB_OK | MB_ICONWARNING);
        return;
    }
    ContaDaLeitura escolhida = contas.first();
    // Several accounts match: the user says which.
    if (contas.size() > 1) {
        QList<qint64> chaves;
        for (const ContaDaLeitura &c : contas) chaves << c.chave;
        // The search lists only the keys already found, so the choice stays within the accounts
        // that match the cheque.
        F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
            "SELECT CC.NUMERO_CONTA AS \"Nro. da Conta\", CC.NOME AS \"Nome\", CC.SEQUENCIAL_CONTA_CORRENTE AS \"ID\"\n"
            "  FROM VORNA_FIN.CONTA_CORRENTE CC\n"
            " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = ANY(CAST(:CHAVES AS NUMERIC[]))\n"
            " ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"));
        F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(chaves));
        // The third column is the ID: Open returns the key, and the loop below finds its number
        // again in contas.
        F_PesquisaGlobal->ResultField = 3;
        F_PesquisaGlobal->WordSearch = false;
        const QVariant v = F_PesquisaGlobal->Open();
        // Closed without a choice: the payment stays untouched.
        if (v.isNull()) return;
        for (const ContaDaLeitura &c : contas)
            if (c.chave == v.toLongLong()) escolhida = c;
    }
    data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
    // Fields can be written only in an edit or insert state; a dataset already in one of them is
    // left as it is.
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    tp.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(escolhida.numero);
    dialogo_->v_sequencialConta = escolhida.chave;
    dialogo_->new_value = escolhida.numero;
    // Runs last, as if the user had typed the number and left the field, so that it finds the key
    // and new_value already set.
    dialogo_->dbNumeroContaExit(dialogo_->dbNumeroConta);
}
