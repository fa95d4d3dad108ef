/*
 * Reads a written remittance file back and returns what is wrong with it as messages for the user.
 * ValidaArquivo loads the records and tests lengths, headers, trailer, counters and total in that
 * order, choosing the rules by bank code and, for bank 237, by layout name too. A wrong header
 * ends the run at once, while the other findings add up. Positions are 1-based, as in bank
 * layouts, and are turned into string indexes in one place, Inteiro.
 */
#include "bankfiles/remittance/ValidaArquivoRemessa.h"
#include "platform/os/ErroSistema.h"

#include "bankfiles/remittance/RemessaComum.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <QFile>

namespace remessa {

namespace {

// Parts of a message are joined by a carriage return alone, without a line feed.
const QString kCr = QStringLiteral("\r");

// Case and outer blanks do not count, so " cnab 240" matches "CNAB 240"; the blank between the two
// words does.
bool Leiaute(const QString &l, const char *nome) {
    return l.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// Strict integer of positions a..b (1-based) of a record.
qlonglong Inteiro(const QString &registro, int a, int b) {
    // Positions 495 to 500 become mid(494, 6). A record too short, or one that is not there, gives
    // an empty text, which fails the conversion and raises.
    const QString s = registro.mid(a - 1, b - a + 1);
    bool ok = false;
    const qlonglong v = s.toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
    return v;
}

// Splits the file into records without their line ends. Windows-1252 has one byte per character,
// so the size of a record is also its length in bytes.
QStringList LeRegistros(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(
            QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(caminho, os::TextoErroArquivo(f)));
    const QString texto = DecodificaWindows1252(f.readAll());
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The line end of the last record leaves an empty piece after the split: "A\nB\n" gives A, B
    // and an empty text. Just that one is dropped, so an extra blank line still counts as a
    // record. An empty file gives no records.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linhas;
}

QString Trailler(int n) {
    return QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!").arg(n);
}
const char *kFinalArquivo =
    "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const char *kFaltandoLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";

} // namespace

// The first match wins, so the bank code outranks the layout name: bank 409 gives 320 whatever its
// layout says. Bank 237 is tied only to the two names tested here; with "CNAB 400" it falls
// through to the general names and gives 400.
int TamanhoRegistro(int banco, const QString &leiaute) {
    if (banco == 1) return 240;
    if (banco == 237 && Leiaute(leiaute, "CNAB 500")) return 500;
    if (banco == 237 && Leiaute(leiaute, "CNAB 240")) return 240;
    if (banco == 341 || banco == 356 || banco == 399) return 240;
    if (banco == 409) return 320;
    if (banco == 33 || banco == 756 || Leiaute(leiaute, "CNAB 240")) return 240;
    if (banco == 745) return 600;
    if (Leiaute(leiaute, "CNAB 320")) return 320;
    if (Leiaute(leiaute, "CNAB 400")) return 400;
    if (Leiaute(leiaute, "CNAB 500")) return 500;
    if (Leiaute(leiaute, "CNAB 600")) return 600;
    return 0;
}

// Compares the file with the layout and with the counters in d, which must come from the run that
// wrote it. The totals are compared in whole cents, so tiny differences between doubles do not
// count.
QStringList ValidaArquivo(const QString &caminho, const DadosValidacao &d) {
    QStringList achados;
    const int banco = d.codigoBanco;
    const bool cnab240Bradesco = banco == 237 && Leiaute(d.leiaute, "CNAB 240");
    const bool cnab500Bradesco = banco == 237 && Leiaute(d.leiaute, "CNAB 500");
    const QStringList registros = LeRegistros(caminho);

    // 1. Lengths: the first record that fails is named and the pass stops.
    const int tamanho = TamanhoRegistro(banco, d.leiaute);
    for (int i = 0; i < registros.size(); ++i) {
        const QString &r = registros[i];
        bool ruim;
        // Bank 745 has two lengths, told by the record's prefix: 600 for PAY and 100 for TRL;
        // other lines are not measured. For the other banks one length serves all records, and if
        // it is 0, no known layout, the first record with text in it is reported.
        if (banco == 745)
            ruim = (r.startsWith(QLatin1String("PAY")) && r.size() != 600) ||
                   (r.startsWith(QLatin1String("TRL")) && r.size() != 100);
        else
            ruim = r.size() != tamanho && !(tamanho == 0 && r.isEmpty());
        if (ruim) {
            achados << QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).").arg(i + 1) + kCr +
                           QStringLiteral("Tente gerá-lo novamente!");
            break;
        }
    }

    // Takes a 1-based record number. Past the end it gives an empty text, so Inteiro raises on a
    // file that lacks its header instead of reading outside the list.
    auto registro = [&](int n) { return n <= registros.size() ? registros[n - 1] : QString(); };

    // 2. Headers; a failure ends the validation.
    int contador = 1;
    // These layouts hold the bank code in positions 1 to 3 and the record type in position 8: 0
    // for the file header, 1 for the lote header. Both must be right before anything else is
    // tested.
    if (banco == 1 || banco == 341 || banco == 356 || banco == 399 || cnab240Bradesco) {
        const QString r1 = registro(1);
        if (Inteiro(r1, 1, 3) != banco || Inteiro(r1, 8, 8) != 0) {
            achados << QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return achados;
        }
        const QString r2 = registro(2);
        if (Inteiro(r2, 1, 3) != banco || Inteiro(r2, 8, 8) != 1) {
            achados << QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
            return achados;
        }
        // Two headers have been passed. The trailer search starts from this number, so it never
        // looks before the last header.
        contador = 2;
    } else if (cnab500Bradesco) {
        const QString r1 = registro(1);
        if (Inteiro(r1, 1, 1) != 0 || Inteiro(r1, 495, 500) != 1) {
            achados << QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return achados;
        }
    } else if (banco == 409) {
        const QString r1 = registro(1);
        if (Inteiro(r1, 1, 1) != 0 || Inteiro(r1, 315, 320) != 1) {
            achados << QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
            return achados;
        }
    }

    // 3. Trailer: the last record read, numbered from the header.
    if (registros.size() > contador) contador = int(registros.size());
    // In a file with headers only, this is the last header itself. Its type is not 9, so the
    // missing trailer is still reported.
    const QString ultimo = registro(contador);
    // The test is the same as in the next branch; only the message differs.
    if (banco == 1 || banco == 399) {
        if (Inteiro(ultimo, 8, 8) != 9) achados << QString::fromUtf8(kFinalArquivo);
    } else if (cnab240Bradesco || banco == 341 || banco == 356) {
        if (Inteiro(ultimo, 8, 8) != 9) achados << Trailler(contador);
    } else if (cnab500Bradesco) {
        // The type is tested first, since the number in positions 495 to 500 means the line count
        // only on a trailer.
        if (Inteiro(ultimo, 1, 1) != 9)
            achados << QString::fromUtf8(kFinalArquivo);
        else if (contador != Inteiro(ultimo, 495, 500))
            achados << QString::fromUtf8(kFaltandoLinhas);
    } else if (banco == 409) {
        if (Inteiro(ultimo, 1, 1) != 9)
            achados << Trailler(contador);
        else if (contador != Inteiro(ultimo, 315, 320))
            achados << QString::fromUtf8(kFaltandoLinhas);
    } else if (banco == 745) {
        // The count in positions 4 to 18 leaves out one record, so a file of 12 lines must hold 11
        // there.
        if (!ultimo.startsWith(QLatin1String("TRL")))
            achados << Trailler(contador);
        else if (contador != Inteiro(ultimo, 4, 18) + 1)
            achados << QString::fromUtf8(kFaltandoLinhas);
    }

    // 4. Details written against the counters of the run.
    const QString titulos = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,") +
                            kCr + QStringLiteral("não confere com a quantidade gerada!");
    // Here the file's record count includes the control records, so they are taken off: 14 records
    // with 4 of control must match 10 details.
    if (banco == 1) {
        if (d.qtdeRegistrosArquivo - d.qtdeRegistrosControle != d.qtdeDetalhes)
            achados << QStringLiteral(
                           "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") +
                           kCr + QStringLiteral("não confere com a quantidade gerada!");
    } else if (cnab500Bradesco) {
        // The lines of the file itself are counted, less header and trailer: 12 lines must match
        // 10 details.
        if (double(registros.size() - 2) != d.qtdeDetalhes) achados << titulos;
    } else if (cnab240Bradesco || banco == 341 || banco == 356 || banco == 399) {
        if (d.qtdeRegistrosArquivo - d.qtdeRegistrosControle != d.qtdeDetalhes) achados << titulos;
    } else if (banco == 409) {
        // For this bank the two counters are added, since the generator's detail count takes in
        // the header and the trailer.
        if (d.qtdeRegistrosArquivo + d.qtdeRegistrosControle != d.qtdeDetalhes) achados << titulos;
    }

    // 5. Total.
    if (Centavos(d.valorTotalGerado) != Centavos(d.valorTotalPagar))
        achados << QStringLiteral("O Valor Total a Pagar não confere com a soma ") + kCr +
                       QStringLiteral("dos valores de pagamento de cada título!");
    return achados;
}

} // namespace remessa
