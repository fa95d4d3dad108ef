// The bank's side of a CNAB 240 exchange: what a bank sends back for a
// remittance, in the positions of the reader's table. The host's
// demonstration answers the batches it sent with it, and the round-trip
// tests read its answers back.
#pragma once

#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "bankfiles/returns/RetornoCnab240.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace retorno {

// The line with the text at the 1-based position, blanks added where the
// line is shorter.
inline QString PoeNaPosicao(QString linha, int pos, const QString &texto) {
    if (linha.size() < pos - 1 + texto.size())
        linha = linha.leftJustified(pos - 1 + texto.size(), ' ');
    return linha.replace(pos - 1, texto.size(), texto);
}

// The code the bank gives a detail: its place among the file's details
// (from 1) and the item its reference names, if any.
using CodigoDaResposta = std::function<QString(int ordem, const std::optional<remessa::ChaveItem> &chave)>;

// The remittance answered: the header marked as a return (HSBC's also as a
// payment confirmation), and each detail the table reads (not a J-52) with
// its outcome date, the amount asked as the amount paid (a credit asks at
// 120-134) and the code at 231.
inline QStringList RespostaCnab240(const QStringList &remessa, const LayoutCnab240 &layout, const QDate &efetivado,
                                   const CodigoDaResposta &codigo) {
    const QString data = efetivado.toString("ddMMyyyy");
    QStringList r;
    int ordem = 0;
    for (QString l : remessa) {
        const QString tipo = l.mid(7, 1), seg = l.mid(13, 1);
        if (tipo == "0") {
            l = PoeNaPosicao(l, 143, "2");
            if (layout.nome == "hsbc")
                l = PoeNaPosicao(l, 181, "2");
        }
        const SegmentoCnab240 *s = layout.SegmentoDaLinha(l);
        const bool j52 = seg == "J" && l.mid(17, 2) == "52";
        if (tipo == "3" && s && !j52) {
            const std::optional<remessa::ChaveItem> chave =
                remessa::LeSeuNumero(l.mid(s->item.de - 1, s->item.ate - s->item.de + 1));
            const QString texto = codigo(++ordem, chave);
            if (s->dataOcorrencia.Existe())
                l = PoeNaPosicao(l, s->dataOcorrencia.de, data);
            if (seg == "A" && s->valorPagamento.de == 163)
                l = PoeNaPosicao(l, 163, l.mid(119, 15));
            l = PoeNaPosicao(l, 231, texto);
        }
        r << l;
    }
    return r;
}

} // namespace retorno
