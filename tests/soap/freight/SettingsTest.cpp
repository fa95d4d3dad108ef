// The ports' factory from the installation's settings.
#include "soap/freight/ports/ICTe.h"

#include <gtest/gtest.h>

// Environment variables stand in for the installation's settings: the port takes its address from
// them, and the options take the certificate file and the deadline.
TEST(FreightSettings, AddressCaAndDeadlineComeFromTheSettings) {
    qputenv("ERP_FRETE_URL_ICTE", "https://fretes.exemplo:8443/CTe.svc");
    qputenv("ERP_FRETE_CA", "/etc/erp/ca-fretes.pem");
    // The setting is in seconds and may carry a fraction: 12.5 becomes 12500 ms below.
    qputenv("ERP_FRETE_PRAZO", "12.5");
    const auto port = soap_freight::ICTe::FromSettings();
    EXPECT_EQ(port->client().endpoint(), QUrl("https://fretes.exemplo:8443/CTe.svc"));
    const soap::ClientOptions o = soap_freight::SettingsOptions();
    EXPECT_EQ(o.http.caFile, "/etc/erp/ca-fretes.pem");
    EXPECT_EQ(o.http.deadlineMs, 12500);
    // Empty, zero, negative and non-numeric values all fall back to 30000 ms.
    for (const char *prazo : {"", "0", "-3", "trinta"}) {
        SCOPED_TRACE(prazo);
        qputenv("ERP_FRETE_PRAZO", prazo);
        EXPECT_EQ(soap_freight::SettingsOptions().http.deadlineMs, 30000);
    }
    // The address has no fallback: without it the factory must throw and name the variable.
    qunsetenv("ERP_FRETE_URL_ICTE");
    try {
        soap_freight::ICTe::FromSettings();
        // Without this line a factory that did not throw would pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const soap::ESoapError &e) {
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::RefusedRequest);
        EXPECT_EQ(e.Message(),
                  QString("O endereço do serviço ICTe não está configurado (ERP_FRETE_URL_ICTE)."));
    }
    // The environment belongs to the whole process, so later tests would inherit these values.
    qunsetenv("ERP_FRETE_CA");
    qunsetenv("ERP_FRETE_PRAZO");
}
