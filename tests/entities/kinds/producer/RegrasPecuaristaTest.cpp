// The member, advisor and producer rules read without a screen: bank fields
// by payment form, the legal-person defaults, the Funrural controls, the
// document caption and mask, the screen height and the row checks.
#include "entities/kinds/producer/RegrasPecuarista.h"

#include <gtest/gtest.h>

namespace {

using namespace pecuarista;

// Only the forms B and N ask for bank data; an empty form, as in a new row, does not.
TEST(RegrasPecuarista, BankFieldsByPaymentForm) {
    const std::pair<const char *, bool> casos[] = {{"B", true}, {"N", true}, {"C", false}, {"D", false}, {"", false}};
    for (const auto &[forma, mostra] : casos) {
        SCOPED_TRACE(forma);
        EXPECT_EQ(MostraDadosBancarios(forma), mostra);
    }
}

// Only J stays a legal person. E and an empty form fall to F, in both the member's and the
// producer's rule.
TEST(RegrasPecuarista, LegalPersonOfANewRow) {
    const struct {
        const char *forma, *cooperado, *pecuarista;
    } casos[] = {{"J", "J", "J"}, {"F", "F", "F"}, {"E", "F", "F"}, {"", "F", "F"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.forma);
        EXPECT_EQ(TipoPessoaCooperado(c.forma), c.cooperado);
        EXPECT_EQ(TipoPessoaPecuarista(c.forma), c.pecuarista);
    }
}

// The incidence can be edited whenever the deduction is on, but the rate needs both the deduction
// and F. Zeroing is the exact opposite of an enabled rate, so a disabled rate never keeps a value.
TEST(RegrasPecuarista, FunruralControls) {
    const struct {
        bool destaca;
        const char *incidencia;
        bool editavel, aliquota, zera;
    } casos[] = {
        {false, "R", false, false, true},
        {false, "F", false, false, true},
        {true, "R", true, false, true},
        {true, "F", true, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.destaca ? "destaca " : "não destaca ") + c.incidencia);
        const Funrural f = RegraFunrural(c.destaca, c.incidencia);
        EXPECT_EQ(f.incidenciaEditavel, c.editavel);
        EXPECT_EQ(f.aliquotaHabilitada, c.aliquota);
        EXPECT_EQ(f.zeraAliquota, c.zera);
    }
}

// Abroad the labels come from the configuration, and a blank one falls back to CNPJ or CPF while
// the foreign mask stays. Form E has a neutral label and no mask in either country setting.
TEST(RegrasPecuarista, DocumentCaptionAndMaskByLegalFormAndCountry) {
    ConfigDocumento cfg;
    cfg.mascaraCnpj = "AA.AAA.AAA/AAAA-00;1;_";
    cfg.mascaraCpf = "000.000.000-00;1;_";
    cfg.rotuloExteriorJuridica = "RUC";
    cfg.rotuloExteriorFisica = "CI";
    cfg.mascaraExteriorJuridica = "00000000-0;1;_";
    cfg.mascaraExteriorFisica = "0000000;1;_";
    ConfigDocumento semRotulos = cfg;
    // One label holds only spaces and the other is empty: both must count as not configured.
    semRotulos.rotuloExteriorJuridica = "  ";
    semRotulos.rotuloExteriorFisica.clear();
    const struct {
        const char *forma;
        bool nacional;
        const ConfigDocumento *c;
        const char *rotulo, *mascara;
    } casos[] = {
        {"J", true, &cfg, "CNPJ", "AA.AAA.AAA/AAAA-00;1;_"},
        {"F", true, &cfg, "CPF", "000.000.000-00;1;_"},
        {"E", true, &cfg, "NºDocumento", ""},
        {"J", false, &cfg, "RUC", "00000000-0;1;_"},
        {"F", false, &cfg, "CI", "0000000;1;_"},
        {"E", false, &cfg, "NºDocumento", ""},
        {"J", false, &semRotulos, "CNPJ", "00000000-0;1;_"},
        {"F", false, &semRotulos, "CPF", "0000000;1;_"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.forma) + (c.nacional ? " Brasil" : " exterior"));
        const CampoDocumento d = RotuloDocumento(c.forma, c.nacional, *c.c);
        EXPECT_EQ(d.rotulo, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(d.mascara, c.mascara);
    }
}

// The screen test expects the same two heights, so a change here has to be made there as well.
TEST(RegrasPecuarista, ScreenHeightByTheBatchSetting) {
    EXPECT_EQ(AlturaTela(true), 502);
    EXPECT_EQ(AlturaTela(false), 413);
}

// The start is checked first, then the end, then their order; equal numbers are a range of one
// batch. The pair "12" and "9" shows that the values are compared as numbers: as text "12" comes
// before "9" and would pass.
TEST(RegrasPecuarista, ReservedBatches) {
    const QString inicial = "Atenção! O campo Lote Inicial deve conter valor maior que Zero. ";
    const QString final = "Atenção! O campo Lote Final deve conter valor maior que Zero. ";
    const QString menor = "Atenção! O campo Lote Final não pode ser menor que o Lote Inicial.";
    const struct {
        QVariant de, ate;
        QString texto;
    } casos[] = {
        {10, 10, {}},         {10, 25, {}},          {20, 10, menor},        {0, 10, inicial},
        {-3, 10, inicial},    {QVariant(), 10, inicial}, {"", 10, inicial}, {10, 0, final},
        {10, -1, final},      {10, QVariant(), final}, {"12", "9", menor},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE((c.de.toString() + " a " + c.ate.toString()).toStdString());
        EXPECT_EQ(ConfereLotes(c.de, c.ate), c.texto);
    }
}

// Types 2 and 4 need the validity date, and an issue date does not replace it. Type 1 needs the
// issue date first and then a result, where spaces alone count as empty. Type 3 needs none of
// them.
TEST(RegrasPecuarista, DocumentChecks) {
    const QDate dia(2026, 12, 1);
    const struct {
        int tipo;
        QDate validade, emissao;
        const char *resultado, *texto;
    } casos[] = {
        {2, {}, {}, "", "Informe a Data de Validade! "},
        {4, {}, dia, "N", "Informe a Data de Validade! "},
        {2, dia, {}, "", ""},
        {4, dia, {}, "", ""},
        {1, {}, {}, "N", "Informe a Data de Emissão Certidão! "},
        {1, {}, dia, "", "Informe o Resultado! "},
        {1, {}, dia, "  ", "Informe o Resultado! "},
        {1, {}, dia, "N", ""},
        {3, {}, {}, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(ConfereDocumento(c.tipo, c.validade, c.emissao, c.resultado), QString::fromUtf8(c.texto));
    }
}

// Both kinds of separator are cut on any platform, since a path may have been written on another
// system. A name without a folder comes back unchanged.
TEST(RegrasPecuarista, FileNameWithoutFolder) {
    EXPECT_EQ(NomeSemPasta("/home/ana/cartao.pdf"), "cartao.pdf");
    EXPECT_EQ(NomeSemPasta("C:\\Temp\\cartao.pdf"), "cartao.pdf");
    EXPECT_EQ(NomeSemPasta("cartao.pdf"), "cartao.pdf");
}

} // namespace
