// What the slip engine's tests share: the message of a failing call and a slip
// with every field a bank's rules may read.
#pragma once

#include "platform/os/Shell.h"
#include "slips/gbCobranca.h"
#include "support/TestDb.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace slipstest {

inline QString Mensagem(const std::function<void()> &f) {
    try {
        f();
    } catch (const data::Exception &e) {
        return e.Message();
    }
    return "(sem erro)";
}

// Agency 0057-1, outpost 05, account 12345-6, beneficiary 1234567-8, agreement
// 123456, slip number 1234, portfolio 09, 123,45 due on 28/12/2026.
inline void PreencheTitulo(TgbTitulo &t, const QString &banco) {
    auto &conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(banco);
    conta.CodigoAgencia = "0057";
    conta.DigitoAgencia = "1";
    conta.PostoAgencia = "05";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    conta.TipoConta = "03";
    conta.TipoContrato = "01";
    conta.NumeroContrato = "7654321";
    conta.DigitoContrato = "2";
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.CodigoConvenio = "123456";
    t.Cedente.CodigoEmpresaBanco = "7777";
    t.NossoNumero = "1234";
    t.Carteira = "09";
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataProcessamento = QDate(2026, 12, 20);
    t.DataVencimento = QDate(2026, 12, 28);
    t.ValorDocumento = data::Currency::Parse("123.45");
    t.Parcela = "1";
}

// A program's standard output ("(não terminou)" after a minute).
inline QString Executa(const QString &programa, const QStringList &argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return "(não terminou)";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The codes the reader finds on a page of a PDF rendered at 150 dpi.
inline QString BarrasPdf(const QString &pdf, int pagina = 1) {
    QTemporaryDir dir;
    const QString n = QString::number(pagina);
    Executa("pdftoppm", {"-r", "150", "-gray", "-png", "-f", n, "-l", n, "-singlefile", pdf, dir.filePath("p")});
    return Executa("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", dir.filePath("p.png")}).trimmed();
}

// The shell's verbs recorded while it lives: "abrir arquivo", "imprimir arquivo".
class ShellGravado {
public:
    ShellGravado() {
        os::DefineAcoesShell({[this](const QString &a) { return anota("abrir", a); },
                              [this](const QString &a) { return anota("imprimir", a); }});
    }
    ~ShellGravado() { os::DefineAcoesShell({}); }
    QStringList feito;

private:
    bool anota(const QString &verbo, const QString &arquivo) {
        feito << verbo + " " + QFileInfo(arquivo).fileName();
        return true;
    }
};

} // namespace slipstest
