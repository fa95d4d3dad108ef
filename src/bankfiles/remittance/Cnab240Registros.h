// Records of the CNAB 240 payment remittance files of Banco Real, Bradesco 240
// and the generic CNAB 240 layout: file and lote header/trailer, the detail
// segments A, B, J, J-52, N, O and W, and the amounts of an item. Each record
// is built from the columns of the host's rows (Campos) and returned as text
// without its line end, so it can be checked without a database.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace remessa::cnab240 {

enum class Membro { Real, Bradesco, Generico };

// What one file is written from: the paying account's settings row
// (Q_Parametro), the batch row (Q_Pagamento) and the clock of the header.
struct Contexto {
    Membro membro = Membro::Generico;
    const Campos *parametro = nullptr;
    const Campos *pagamento = nullptr;
    QDateTime agora;
};

struct ValoresItem {
    double bruto = 0; // VALOR_BRUTO: the amount to pay
    double acrescimos = 0;
    double deducoes = 0;
    double liquido = 0; // bruto − acréscimos + deduções (Banco Real)
};

// Amounts of the current item (transfer items: additions and deductions 0),
// each a whole number of cents.
ValoresItem CalculaValoresItem(Membro membro, const Campos &item, const QDate &dataPagamento,
                               const QDate &hoje);
// The amounts built from charges, late charge, rebate and discount (Banco
// Real and the banks with files of their own); Itaú grants the daily
// discount only while today is before the original due date.
ValoresItem CalculaValoresItemParcelas(const Campos &item, const QDate &dataPagamento, const QDate &hoje,
                                       bool descontoDiarioSoAntesDoVencimento);

QString CodigoBanco(const Contexto &ctx);

QString HeaderArquivo(const Contexto &ctx);
QString HeaderLote(const Contexto &ctx, const Campos &lote);
QString TrailerLote(const Contexto &ctx, const Campos &lote, double qtdeRegistrosLote, double somaValores);
QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, double qtdeRegistrosArquivo);

// The lote layout version of positions 14-16; empty when the modality has no
// row in the member's table (such a modality has no segments either).
QString VersaoLeiauteLote(const Contexto &ctx, const QString &modalidade);

// The segments an item of this modality gets, in order ("A", "B", "J", "J52",
// "N", "O", "W"); empty when the member writes none for the modality.
QStringList SegmentosDaModalidade(Membro membro, const QString &modalidade, const Campos &item);

QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoJ52(const Contexto &ctx, const Campos &lote, const Campos &item, int seq);
QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoW(const Contexto &ctx, const Campos &lote, const Campos &item, int seq);

// The 44-character bar code of segment J, rebuilt from the modality's data.
QString CodigoBarrasSegmentoJ(Membro membro, const Campos &item, const ValoresItem &v);

// Every record of one item, its first segment taking seq and each further
// segment the next number; seq ends on the number of the last one written.
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v);

} // namespace remessa::cnab240
