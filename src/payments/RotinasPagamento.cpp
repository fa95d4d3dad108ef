/*
 * Helpers that move values between datasets, settings and the payment calculation. LeChavesLinha
 * and LeEncargos turn rows into plain structures, EscreveLinha puts a calculated line back into a
 * row, and the rest convert numbers, find the connection or stop an action with a message. None of
 * them keeps state of its own.
 */
#include "payments/RotinasPagamento.h"

#include "frame/U_Rotinas_Banco.h"

namespace pagamentos {

data::Currency Valor(const data::TDataSet &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? data::Currency() : f.AsCurrency();
}

// Goes through text, so " 12 " gives 12, while "1.5", an empty value or a number too large for int
// gives 0.
int Inteiro(const QVariant &v) {
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : 0;
}

// `ok` lets the caller tell a typed 0 from text that is not a number or does not fit in 64 bits;
// both return 0.
qint64 Numero(const QString &texto, bool *ok) {
    bool valido = false;
    const qint64 n = texto.trimmed().toLongLong(&valido);
    if (ok) *ok = valido;
    return valido ? n : 0;
}

data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

QString Usuario() { return UsuarioBanco().trimmed().toUpper(); }

// The focus moves after the message is closed and before Abort, which does not return; statements
// after a call to Para are not reached.
void Para(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *foco) {
    ui::MessageDlg(texto, tipo, {ui::mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    data::Abort();
}

// Index 0 holds the switches of ACRESCIMO1 or DESCONTO1, index 1 those of ACRESCIMO2 or DESCONTO2,
// the same pairing EscreveLinha uses. Only the value 1 counts as on.
ChavesLinha LeChavesLinha(const data::TDataSet &p) {
    auto sw = [&](const char *c) { return p.FieldByName(QLatin1String(c)).AsInteger() == 1; };
    ChavesLinha chaves;
    chaves.multa[0] = sw("PAG_ACRESCIMO1_MULTA");
    chaves.multa[1] = sw("PAG_ACRESCIMO2_MULTA");
    chaves.mora[0] = sw("PAG_ACRESCIMO1_MORA");
    chaves.mora[1] = sw("PAG_ACRESCIMO2_MORA");
    chaves.outros[0] = sw("PAG_ACRESCIMO1_OUTROS");
    chaves.outros[1] = sw("PAG_ACRESCIMO2_OUTROS");
    chaves.descontoAte[0] = sw("PAG_DESCONTO1_DESCONTO_ATE");
    chaves.descontoAte[1] = sw("PAG_DESCONTO2_DESCONTO_ATE");
    chaves.abatimento[0] = sw("PAG_DESCONTO1_ABATIMENTO");
    chaves.abatimento[1] = sw("PAG_DESCONTO2_ABATIMENTO");
    chaves.descontoDiario[0] = sw("PAG_DESCONTO1_DESCONTO_DIARIO");
    chaves.descontoDiario[1] = sw("PAG_DESCONTO2_DESCONTO_DIARIO");
    return chaves;
}

// Amounts pass through Valor, so a null one enters the calculation as zero.
EncargosTitulo LeEncargos(const data::TDataSet &t) {
    EncargosTitulo e;
    e.valor = Valor(t, "VALOR");
    e.valorAberto = Valor(t, "VALOR_ABERTO");
    e.despesas = Valor(t, "DESPESAS");
    e.taxaBoleto = Valor(t, "TAXA_BOLETO");
    e.valorJuros = Valor(t, "VALOR_JUROS");
    e.multa = Valor(t, "MULTA");
    e.moraDiaria = Valor(t, "MORA_DIARIA");
    e.abatimento = Valor(t, "ABATIMENTO");
    e.desconto = Valor(t, "DESCONTO");
    e.tipoDesconto = t.FieldByName(QStringLiteral("TIPO_DESCONTO")).AsString();
    e.dataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime().date();
    e.descontoDiario = Valor(t, "DESCONTO_DIARIO");
    e.dataVencimentoOriginal = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date();
    e.diasAtraso = t.FieldByName(QStringLiteral("DIAS_ATRASO")).AsLargeInt();
    return e;
}

// Only sets fields: the caller puts the row into edit mode beforehand and posts it afterwards.
void EscreveLinha(data::TDataSet &q, const LinhaCalculada &c) {
    for (const char *k : {"VALOR_BRUTO", "VALOR_BRUTO2", "VALOR_ABERTO"}) q.FieldByName(QLatin1String(k)).SetAsCurrency(c.bruto);
    q.FieldByName(QStringLiteral("ACRESCIMO1")).SetAsCurrency(c.acrescimo[0]);
    q.FieldByName(QStringLiteral("ACRESCIMO2")).SetAsCurrency(c.acrescimo[1]);
    q.FieldByName(QStringLiteral("DESCONTO1")).SetAsCurrency(c.desconto[0]);
    q.FieldByName(QStringLiteral("DESCONTO2")).SetAsCurrency(c.desconto[1]);
    q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsCurrency(c.liquido);
}

} // namespace pagamentos
