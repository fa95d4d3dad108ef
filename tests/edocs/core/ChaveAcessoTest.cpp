// The access key's rule (the layout manual's worked example and the faults
// the authority refuses) and the reading of a consult row that counts only
// for the key asked.
#include "edocs/core/ChaveAcesso.h"
#include "edocs/core/eDocRetornos.h"

#include <gtest/gtest.h>

using namespace edoc;

namespace {

// These tests pin two checks on the 44-digit key: its internal consistency, optionally against the
// document's own data, and whether a consult row belongs to the key asked. kChave is the good key
// from which most faulty cases are made by changing one thing. It splits as 52, 0604,
// 33009911002506, 55, 012, 000000780, 0, 26730161 and the check digit 5.
const QString kChave = QStringLiteral("52060433009911002506550120000007800267301615");

TEST(ChaveAcesso, TheManualsWorkedExampleAndWhatTheAuthorityRefuses) {
    // the NF-e manual's example: 43 digits whose check digit is 5
    EXPECT_EQ(DigitoChaveAcesso(kChave.left(43)), 5);
    // Only 42 digits: the function answers -1 instead of computing a digit over the wrong length.
    EXPECT_EQ(DigitoChaveAcesso(QStringLiteral("520604330099110025065501200000078002673016")), -1);
    EXPECT_TRUE(ProblemasChaveAcesso(kChave).isEmpty()) << ProblemasChaveAcesso(kChave).join("; ").toStdString();

    // The series and number are given without the key's leading zeros, "12" for 012 and "780" for
    // 000000780, and must still match.
    PartesChave documento;
    documento.uf = "52";
    documento.anoMes = "0604";
    documento.cnpj = "33009911002506";
    documento.modelo = "55";
    documento.serie = "12";
    documento.numero = "780";
    documento.codigo = "26730161";
    EXPECT_TRUE(ProblemasChaveAcesso(kChave, documento).isEmpty());

    // 43 digits whose numeric code 00000780 equals the number 000000780 although their widths
    // differ. The case appends the computed check digit, so that the repeated number is the only
    // fault left.
    const QString igual = QStringLiteral("5206043300991100250655012000000780100000780");
    struct Caso {
        const char *nome;
        QString chave;
        PartesChave documento;
        QString erro; // a part of the one sentence expected
    } casos[] = {
        {"not 44 digits", kChave.left(43), {}, "não tem 44 dígitos"},
        {"a letter", kChave.left(43) + "X", {}, "não tem 44 dígitos"},
        {"wrong check digit", kChave.left(43) + "4", {}, "deveria ser 5"},
        {"numeric code equal to the number", igual + QString::number(DigitoChaveAcesso(igual)), {},
         "igual ao número do documento"},
        {"another number", kChave, PartesChave{{}, {}, {}, {}, {}, "781", {}, {}}, "o número da chave (000000780)"},
        {"another month", kChave, PartesChave{{}, "0605", {}, {}, {}, {}, {}, {}}, "o ano e mês da chave (0604)"},
        {"another code", kChave, PartesChave{{}, {}, {}, {}, {}, {}, {}, "26730162"}, "o código numérico da chave"},
        {"another issuer", kChave, PartesChave{{}, {}, "33009911002507", {}, {}, {}, {}, {}}, "o CNPJ do emitente"},
    };
    // Empty members of PartesChave are not compared, so a case names just the part it wants to
    // differ.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QStringList p = ProblemasChaveAcesso(k.chave, k.documento);
        // Exactly one sentence: a key of the wrong length must not also be reported for its check
        // digit. The assertion is fatal because p[0] is read next.
        ASSERT_EQ(p.size(), 1) << p.join("; ").toStdString();
        EXPECT_TRUE(p[0].contains(k.erro)) << p[0].toStdString();
    }
}

TEST(ChaveAcesso, AConsultRowCountsOnlyForTheKeyAsked) {
    const auto linha = [](const QString &chave, const char *cstat, const char *situacao) {
        return "151|" + chave + "|" + cstat + "|Autorizado o uso|" + situacao + "|0|||27/12/2026 11:20:30|780|12||";
    };
    // A blank reply is no row at all: it gives false rather than an exception, unlike the
    // malformed replies below.
    EXPECT_FALSE(ConfereLinhaConsulta("  \r\n", kChave, "|"));
    EXPECT_TRUE(ConfereLinhaConsulta(linha(kChave, "100", "AUTORIZADA"), kChave, "|"));
    // the situation is any word of the middleware's, the code may be empty
    EXPECT_TRUE(ConfereLinhaConsulta(linha(kChave, "", "SUSPENSA"), kChave, "|"));
    // no key asked: only the row's shape counts
    EXPECT_TRUE(ConfereLinhaConsulta(linha(kChave, "100", "AUTORIZADA"), QString(), "|"));

    // A well-formed row for number 781 instead of 780. It has its own exception type, so a caller
    // can tell a reply about another document from an unreadable one.
    const QString outra = QStringLiteral("52060433009911002506550120000007810267301618");
    try {
        ConfereLinhaConsulta(linha(outra, "100", "AUTORIZADA"), kChave, "|");
        ADD_FAILURE() << "another key accepted";
    } catch (const EeDocOutroDocumento &e) {
        EXPECT_TRUE(e.Message().contains(outra) && e.Message().contains(kChave)) << e.Message().toStdString();
    }
    struct Caso {
        const char *nome;
        QString retorno, erro;
    } casos[] = {
        {"a page", "<!DOCTYPE html><html><body>Erro 502</body></html>", "não é a linha do documento"},
        {"a page after a blank", "  \n<HTML>Manutenção</HTML>", "não é a linha do documento"},
        {"columns shifted", "AUTORIZADA|100|" + kChave + "|151|Autorizado", "não é a linha do documento"},
        {"code and situation swapped", linha(kChave, "AUTORIZADA", "100"), "não é a linha do documento"},
        {"too few columns", "151|" + kChave + "|100", "não é a linha do documento"},
        {"the middleware's exception", "EXCEPTION|EspdManNFCeException|falha interna", "EspdManNFCeException falha"},
    };
    // The cases must fail as EeDoc but not as EeDocOutroDocumento. That handler stands first
    // because a handler for a base class placed before it would catch it too.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        try {
            ConfereLinhaConsulta(k.retorno, kChave, "|");
            ADD_FAILURE() << "accepted";
        } catch (const EeDocOutroDocumento &) {
            ADD_FAILURE() << "read as another document";
        } catch (const EeDoc &e) {
            EXPECT_TRUE(e.Message().contains(k.erro)) << e.Message().toStdString();
        }
    }
}

} // namespace
