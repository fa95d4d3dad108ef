/*
 * Checks slip and collection codes, cuts them into the values a modality line needs, and picks the
 * edit that a bar-code reading goes to. A typeable slip line is first turned into its bar code so
 * that the general check digit can be tested on it. Collection codes take their check-digit
 * modulus from the third digit, both when a whole code is taken apart and when a single typed
 * block is checked. The check functions return a message, empty for a pass, while those that take
 * a code apart raise data::Exception, so callers have to handle both. No state is kept between
 * calls.
 */
#include "payables/modality/RegrasModalidade.h"

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/data/Data.h"
#include "platform/serial/ComPort.h"

#include <algorithm>

namespace modalidade {

namespace {

const QString kQtdeCodigoBarra = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");

// The empty code is ruled out first because every text contains the empty string.
bool Contem(const QString &lista, const QString &codigo) { return !codigo.isEmpty() && lista.contains(codigo); }

// The due date of a collection code's free field: positions 20-44, or 24-44
// in segment 6; its first eight digits as year, month and day.
QDate VencimentoArrecadacao(const QString &codigo, const QDate &dataEmissao) {
    // The length test comes before any position is read. Free-field digits need not be a date, so
    // failure gives a null date and no error: "20250310" reads as 10 March 2025, while "20251399"
    // gives null. A date before the issue is dropped too; without a valid issue date that
    // comparison is skipped.
    if (codigo.size() < 44) return {};
    const QString livre = codigo.at(1) == QLatin1Char('6') ? codigo.mid(23) : codigo.mid(19);
    bool okA = false, okM = false, okD = false;
    const int ano = livre.mid(0, 4).toInt(&okA), mes = livre.mid(4, 2).toInt(&okM), dia = livre.mid(6, 2).toInt(&okD);
    if (!okA || !okM || !okD) return {};
    const QDate d(ano, mes, dia);
    if (!d.isValid()) return {};
    if (dataEmissao.isValid() && d < dataEmissao) return {};
    return d;
}

} // namespace

// ---------------------------------------------------------------- slips

QString LinhaDigitavelParaCodigoBarras(const QString &linha) {
    // The pieces add up to 3+1+1+14+5+10+10 = 44 characters, and indexes 9, 20 and 31, the field
    // check digits, are skipped. The length is not tested here: a shorter line gives a shorter
    // code, so ConfereCodigoBoleto makes sure of the 47 first.
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

// Codes compare as text and differ by bank, so "081" needs its zero and bank 422 uses letters.
// Bank 237 also depends on the layout: "19" and "30" count only under CNAB 240. A bank not listed
// gives false.
bool ModalidadeConferida(int banco, const QString &leiautePagfor, const QString &modalidade) {
    const QString m = modalidade.trimmed();
    auto uma = [&m](std::initializer_list<const char *> codigos) {
        return std::any_of(codigos.begin(), codigos.end(), [&m](const char *c) { return m == QLatin1String(c); });
    };
    switch (banco) {
    case 1: case 356: case 409: return uma({"30", "31"});
    case 41: case 637: case 756: return Contem(QStringLiteral("30, 31"), m);
    case 422: return Contem(QStringLiteral("CAB, COB"), m);
    case 33: return uma({"11", "30", "31"});
    case 237: return leiautePagfor.trimmed() == QLatin1String("CNAB 240") ? uma({"19", "30", "31"}) : uma({"31"});
    case 341: return uma({"13", "19", "28", "30", "31"});
    case 399: return uma({"31"});
    case 745: return uma({"081"});
    default: return false;
    }
}

// The length is settled before the validators run. The text is not trimmed, so a stray space
// counts as a character and leads to the length message.
QString ConfereCodigoBoleto(const QString &texto, bool linhaDigitavel) {
    if (linhaDigitavel) {
        if (texto.size() != 47) return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        // The fields' own digits, then the general digit of the bar code the
        // line stands for: the bank refuses a line whose position 33 is wrong.
        if (!ValidaLinhaDigitavel(texto) || !ValidaCodigoBarras(LinhaDigitavelParaCodigoBarras(texto)))
            return QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");
        return {};
    }
    if (texto.size() != 44) return kQtdeCodigoBarra;
    if (!ValidaCodigoBarras(texto))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
    return {};
}

QVariantMap CortaCodigoBoleto(const QString &texto, const QVector<PecaBoleto> &pecas, const QStringList &numericos) {
    QVariantMap colunas;
    // Without pieces the map stays empty, so no column of the line is cleared.
    if (pecas.isEmpty()) return colunas;
    int posicaoMaxima = 0;
    // Positions start at 1, so a piece at position 10 with length 10 reaches 19. The furthest end
    // is compared with the text before any cutting, so no column receives a shortened piece.
    for (const PecaBoleto &p : pecas) posicaoMaxima = std::max(posicaoMaxima, p.posicao + p.tamanho - 1);
    if (texto.size() < posicaoMaxima)
        throw data::Exception(
            QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                           "desse banco!\nExistem campos parametrizados que vão até a posição %1 e o código de "
                           "barras informado possui apenas %2 posições.")
                .arg(posicaoMaxima)
                .arg(texto.size()));
    auto numerico = [&numericos](const QString &c) {
        return std::any_of(numericos.begin(), numericos.end(),
                           [&c](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
    };
    // The null entries tell the loop below which piece is the first for its column. Upper-casing
    // the names joins pieces whose configured names differ only in case.
    for (const PecaBoleto &p : pecas) colunas.insert(p.nomeCampo.toUpper(), QVariant());
    for (const PecaBoleto &p : pecas) {
        const QString nome = p.nomeCampo.toUpper();
        const QString peca = texto.mid(p.posicao - 1, p.tamanho);
        QVariant &valor = colunas[nome];
        if (valor.isNull()) {
            // The first piece of this column is read as cents, so "0000012345" becomes 123.45.
            // Text that is not a whole number raises an error and no columns are returned.
            if (nome == QLatin1String("VALOR_DOCUMENTO")) {
                bool ok = false;
                const qint64 centavos = peca.toLongLong(&ok);
                if (!ok) throw data::Exception(QStringLiteral("'%1' não é um valor numérico válido").arg(peca));
                valor = QVariant::fromValue(data::Currency::FromCents(centavos));
            } else {
                valor = peca;
            }
        } else if (valor.canConvert<data::Currency>() && valor.metaType() == QMetaType::fromType<data::Currency>()) {
            valor = data::FormatFloat(QStringLiteral("0.##"), valor.value<data::Currency>().ToDouble()) + peca;
        } else if (numerico(nome)) {
            // A numeric column loses the leading zeros of what it already holds: "007" followed by
            // "12" gives "712", where a text column gives "00712".
            valor = data::FormatFloat(QStringLiteral("0.##"), valor.toDouble()) + peca;
        } else {
            valor = valor.toString() + peca;
        }
    }
    return colunas;
}

// ---------------------------------------------------------------- bills and tributes

int ModuloArrecadacao(const QString &codigo) {
    // A text too short to have a third character falls to modulus 11.
    const QChar tipo = codigo.size() > 2 ? codigo.at(2) : QChar();
    return tipo == QLatin1Char('6') || tipo == QLatin1Char('7') ? 10 : 11;
}

TCodBarFEBRABAN DecompoeCodBarFEBRABAN(const QString &codigo, const QDate &dataEmissao) {
    TCodBarFEBRABAN r;
    // A collection code has 44 digits; any other length is refused before
    // its pieces are read, so no partial blocks reach the line.
    if (codigo.size() != 44) throw data::Exception(kQtdeCodigoBarra);
    // Digits are confirmed before the amount and the check digits are worked out, so the
    // conversions below cannot meet a letter.
    for (QChar c : codigo)
        if (!c.isDigit()) throw data::Exception(QStringLiteral("'%1' não é um número válido").arg(codigo));
    r.codigoBarra = codigo;
    r.linhaDigitavelBloco1 = codigo.mid(0, 11);
    r.linhaDigitavelBloco2 = codigo.mid(11, 11);
    r.linhaDigitavelBloco3 = codigo.mid(22, 11);
    r.linhaDigitavelBloco4 = codigo.mid(33, 11);
    // Value kinds 6 and 8 carry the amount in positions 5-15; 7 and 9 a
    // reference that is no amount.
    const QChar tipo = codigo.at(2);
    // Eleven digits are read as cents: "00000012345" is 123.45. For other kinds Valor keeps its
    // default.
    if (tipo == QLatin1Char('6') || tipo == QLatin1Char('8'))
        r.Valor = data::Currency::FromCents(codigo.mid(4, 11).toLongLong());
    r.DataVencimento = VencimentoArrecadacao(codigo, dataEmissao);
    const int modulo = ModuloArrecadacao(codigo);
    const int geral = codigo.mid(3, 1).toInt();
    // The general digit is the fourth character and takes no part in its own calculation, which
    // runs over the other 43.
    if (CalculaDVModulo(codigo.left(3) + codigo.mid(4), modulo) != geral)
        throw data::Exception(QStringLiteral("Atenção! Dígito Verificador não confere!"));
    // The blocks grow from 11 to 12 characters here, each with a digit over its own 11 and the
    // same modulus as the general digit. This comes after the general check, so a code that fails
    // it never yields finished blocks.
    for (QString *b : {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3,
                       &r.linhaDigitavelBloco4})
        *b += QString::number(CalculaDVModulo(*b, modulo));
    return r;
}

// Uses the same date rule as DecompoeCodBarFEBRABAN but answers false instead of raising, and does
// not look at the check digits.
bool CodBarFEBRABANComVencimento(const QString &codigo, const QDate &dataEmissao) {
    return codigo.size() == 44 && VencimentoArrecadacao(codigo, dataEmissao).isValid();
}

// Block 1 is needed for the other blocks because its third digit decides the modulus for all four.
// When the block being checked is the first, both arguments have to hold it.
QString ConfereBlocoArrecadacao(const QString &bloco, const QString &bloco1) {
    if (bloco.size() != 12)
        return QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    if (bloco1.size() < 12)
        return QStringLiteral(
            "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const int modulo = ModuloArrecadacao(bloco1);
    // The twelfth character has to equal the digit worked out from the first eleven, the same sum
    // that DecompoeCodBarFEBRABAN appends.
    if (bloco.mid(11, 1) != QString::number(CalculaDVModulo(bloco.left(11), modulo)))
        return QStringLiteral("Atenção! Dígito Verificardo não confere!");
    return {};
}

// ---------------------------------------------------------------- serial reader

QString EditDaLeitura(int bancoModalidade, const QString &modalidade, const QString &leiautePagfor) {
    // Modality "11" has an edit of its own for banks 33, 41, 637 and 756, and for 237 under CNAB
    // 240. The other banks get one edit whatever the modality. The names are returned as text, so
    // renaming a control means changing it here too.
    const bool contas = modalidade.trimmed() == QLatin1String("11");
    switch (bancoModalidade) {
    case 1: return QStringLiteral("edtCodBarBB");
    case 33: return contas ? QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra") : QStringLiteral("edtCodBarSantander");
    case 41: return contas ? QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra") : QStringLiteral("edtBanrisulCodBarraTT");
    case 237:
        if (leiautePagfor.trimmed() == QLatin1String("CNAB 240"))
            return contas ? QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra") : QStringLiteral("edtCodBarBradesco");
        return QStringLiteral("ed_Codigo_Barra");
    case 341: return QStringLiteral("edtCodBarItau");
    case 356: return QStringLiteral("edtCodBarReal");
    case 399: return QStringLiteral("edtCodBarHSBC");
    case 409: return QStringLiteral("edtCodBarUnb");
    case 422: return QStringLiteral("edtSafraCodBarraTT");
    case 637: return contas ? QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra") : QStringLiteral("edtSofisaCodBarraTT");
    case 745: return QStringLiteral("edtCodBarCtb");
    case 756: return contas ? QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra") : QStringLiteral("EdtCodBarraSicoob");
    default: return {};
    }
}

} // namespace modalidade
