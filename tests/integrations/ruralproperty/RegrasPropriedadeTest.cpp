// The rural property rules without a window: the registration's label, the
// ADEPARA keys, a distance row, a document's file, the service's links and
// the monitoring button's choice and hint.
#include "integrations/ruralproperty/RegrasPropriedade.h"

#include <gtest/gtest.h>

using namespace propriedade;

// For country 55 these rows ignore nomenclatura and choose by tipo and cnpj: "F" with 1 gives
// "Inscrição Estadual", "F" or "J" with 0 gives "Inscrição Produtor". For 595 a name with visible
// text wins over both. Two spaces count as no name, so that row falls back to the choice by tipo,
// where "J" gives "Inscrição Produtor" even with cnpj 1.
TEST(RegrasPropriedade, LabelOfTheProducerRegistration) {
    const struct {
        int pais;
        const char *nomenclatura, *tipo;
        int cnpj;
        const char *rotulo;
    } casos[] = {
        {55, "", "J", 0, "Inscrição Produtor"},
        {55, "", "F", 0, "Inscrição Produtor"},
        {55, "", "F", 1, "Inscrição Estadual"},
        {55, "Registro Rural", "F", 1, "Inscrição Estadual"}, // the own name is for abroad only
        {55, "Registro Rural", "J", 0, "Inscrição Produtor"},
        {595, "Registro Rural", "J", 0, "Registro Rural"},
        {595, "Registro Rural", "F", 1, "Registro Rural"},
        {595, "", "F", 1, "Inscrição Estadual"},
        {595, "  ", "J", 1, "Inscrição Produtor"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.pais << " " << c.nomenclatura << " " << c.tipo << c.cnpj);
        EXPECT_EQ(RotuloInscricao(c.pais, QString::fromUtf8(c.nomenclatura), c.tipo, c.cnpj), QString::fromUtf8(c.rotulo));
    }
}

TEST(RegrasPropriedade, AdeparaOnlyInParaAndOnlyDigits) {
    // Case and a trailing space are ignored, but the whole code must match: "P" alone is refused
    // below.
    EXPECT_TRUE(MostraAdepara("PA"));
    EXPECT_TRUE(MostraAdepara("pa "));
    for (const char *uf : {"MT", "AP", "", "P"}) EXPECT_FALSE(MostraAdepara(uf)) << uf;
    // Backspace passes with the digits, or a typed digit could not be erased through this filter.
    for (char c : {'0', '5', '9', '\b'}) EXPECT_TRUE(TeclaAdepara(c)) << int(c);
    for (char c : {'a', '-', ' ', '.', '/', '\r'}) EXPECT_FALSE(TeclaAdepara(c)) << int(c);
}

TEST(RegrasPropriedade, DistanceRow) {
    // A null QVariant is a cell left empty: two empty cells cancel the row, one refuses it, and
    // two filled ones save it.
    const QVariant nada;
    EXPECT_EQ(ConfereDistancia(nada, nada), Distancia::Cancela);
    EXPECT_EQ(ConfereDistancia(10.5, nada), Distancia::Recusa);
    EXPECT_EQ(ConfereDistancia(nada, 3), Distancia::Recusa);
    EXPECT_EQ(ConfereDistancia(10.5, 3), Distancia::Grava);
    EXPECT_EQ(ConfereDistancia(0, 0), Distancia::Grava); // a typed zero is a distance
}

TEST(RegrasPropriedade, OnlyPdfFilesUnderTheCap) {
    // The result is the refusal text, so an empty string means the file is accepted.
    EXPECT_TRUE(ConferePdf("%PDF-1.7 ...", 12).isEmpty());
    EXPECT_FALSE(ConferePdf("PK\x03\x04", 4).isEmpty());
    EXPECT_FALSE(ConferePdf("", 0).isEmpty());
    // The signature must start at the first byte; one leading space is enough to refuse.
    EXPECT_FALSE(ConferePdf(" %PDF-1.4", 9).isEmpty());
    // The size is an argument apart from the content, so the cap is tested with an eight-byte
    // text. The cap itself is accepted and one byte more is refused.
    EXPECT_FALSE(ConferePdf("%PDF-1.4", kTamanhoMaximoPdf + 1).isEmpty());
    EXPECT_TRUE(ConferePdf("%PDF-1.4", kTamanhoMaximoPdf).isEmpty());
}

TEST(RegrasPropriedade, LinksOnlyToTheServiceHostOverHttps) {
    // Only scheme and host are compared with this address: port 9443 passes against 8443, and so
    // does a host in capitals. A host that merely begins with the right name is refused, as are a
    // link carrying a user and one without a scheme.
    const QString servico = "https://smgeo.example.test:8443/api";
    const struct {
        const char *link;
        bool abre;
    } casos[] = {
        {"https://smgeo.example.test/laudos/1.pdf", true},
        {"https://SMGEO.example.test:9443/arquivos/2.pdf", true},
        {"http://smgeo.example.test/laudos/1.pdf", false},
        {"https://outro.example.test/laudos/1.pdf", false},
        {"https://smgeo.example.test.evil.test/1.pdf", false},
        {"https://user:pw@smgeo.example.test/1.pdf", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smgeo.example.test/1.pdf", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(ConfereLinkServico(c.link, servico).isEmpty(), c.abre);
    }
    // Without a service address there is no host to compare with, so even a link accepted above is
    // refused.
    EXPECT_FALSE(ConfereLinkServico("https://smgeo.example.test/1.pdf", "").isEmpty());
}

TEST(RegrasPropriedade, MonitoringButtonChoiceAndHint) {
    EXPECT_FALSE(ConsultaPendente(true, QVariant()));
    EXPECT_FALSE(ConsultaPendente(false, QVariant()));
    // With the flag false, 0 and 1 are pending while 2, 3 and a null value are not.
    for (int s : {0, 1}) EXPECT_TRUE(ConsultaPendente(false, s)) << s;
    for (int s : {2, 3}) EXPECT_FALSE(ConsultaPendente(false, s)) << s;
    EXPECT_EQ(DicaMonitoramento(true, QVariant()), "Solicitar Monitoramento");
    // Either the flag or a value with visible text gives "Solicitar"; a single space counts as no
    // value, as the last line shows.
    EXPECT_EQ(DicaMonitoramento(false, "88"), "Solicitar Monitoramento");
    EXPECT_EQ(DicaMonitoramento(false, QVariant()), "Consultar Monitoramento");
    EXPECT_EQ(DicaMonitoramento(false, " "), "Consultar Monitoramento");
}
