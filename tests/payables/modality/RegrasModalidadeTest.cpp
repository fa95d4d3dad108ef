// Slip and collection codes as the bank standard defines them, the cut of a
// slip code by its kind's configuration, and the serial reader's settings.
// The check digits here are computed by the test from the published rules
// (modulo 10 with weights 2-1 and the products' digits summed; modulo 11 with
// weights 2-9), independently of the module's own routines.
#include "payables/modality/RegrasModalidade.h"

#include "platform/data/Data.h"
#include "platform/serial/ComPort.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace modalidade;

namespace {

// Example: "79" gives 9 x 2 = 18, counted as 1 + 8 = 9, plus 7 x 1 = 7. The sum is 16 and the
// digit 4.
int Mod10(const QString &d) {
    int soma = 0, peso = 2;
    for (int i = int(d.size()) - 1; i >= 0; --i) {
        int p = (d[i].unicode() - '0') * peso;
        soma += p / 10 + p % 10;
        // Flips the weight between 2 and 1.
        peso = 3 - peso;
    }
    // The outer remainder turns the 10 of a sum that is a multiple of ten into 0, keeping the
    // result to one digit.
    return (10 - soma % 10) % 10;
}

// The slip's general digit: modulo 11 over the 43 other digits; 0, 1 and 10 give 1.
int GeralBoleto(const QString &semDV) {
    int soma = 0, peso = 2;
    for (int i = int(semDV.size()) - 1; i >= 0; --i) {
        soma += (semDV[i].unicode() - '0') * peso;
        // After eight digits the weights 2 to 9 are used up and start again at 2.
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    // Remainder 0 gives 11 and remainder 1 gives 10; neither fits the single position, and both
    // become 1. A slip's general digit is therefore never 0.
    return dv == 0 || dv == 10 || dv == 11 ? 1 : dv;
}

// Collection codes: modulo 11 where remainders 0 and 1 give 0.
int Mod11Arrecadacao(const QString &d) {
    int soma = 0, peso = 2;
    for (int i = int(d.size()) - 1; i >= 0; --i) {
        soma += (d[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Here the same two remainders give 0 where GeralBoleto gives 1, so the two routines cannot
    // stand in for each other.
    return r < 2 ? 0 : 11 - r;
}

// A slip: bank, currency 9, due factor, amount in cents, free field.
QString Boleto(const QString &banco, const QString &fator, qint64 centavos, const QString &livre) {
    // Cents padded to ten digits: 123456 becomes "0000123456".
    const QString valor = QString::number(centavos).rightJustified(10, '0');
    // 3 + 1 + 4 + 10 + 25 = 43 digits. The lengths of the parts are not checked here, so callers
    // must pass a bank of 3, a factor of 4 and a free field of 25.
    const QString semDV = banco + "9" + fator + valor + livre;
    // The digit is computed without itself and then put in as the fifth character.
    return semDV.left(4) + QString::number(GeralBoleto(semDV)) + semDV.mid(4);
}

// Rearranges a 44-digit bar code into the 47-digit line: three fields of 9, 10 and 10 digits with
// a modulo 10 digit after each, then the general digit copied from the code, then factor and value
// (10 + 11 + 11 + 1 + 14).
QString Linha(const QString &cb) {
    // The free field starts at index 19 and is split 5, 10 and 10; the first five follow the bank
    // and currency.
    const QString c1 = cb.mid(0, 4) + cb.mid(19, 5), c2 = cb.mid(24, 10), c3 = cb.mid(34, 10);
    return c1 + QString::number(Mod10(c1)) + c2 + QString::number(Mod10(c2)) + c3 + QString::number(Mod10(c3)) +
           cb.mid(4, 1) + cb.mid(5, 14);
}

// A collection code: "8", segment, value kind, DV, 11 digits, then the rest.
QString Arrecadacao(QChar segmento, QChar tipo, const QString &valor11, const QString &resto29) {
    const QString semDV = QString("8") + segmento + tipo + valor11 + resto29;
    // The value kind selects the modulus: 6 and 7 use modulo 10, the others modulo 11. The 43
    // digits come from 3 + 11 + 29.
    const int dv = (tipo == '6' || tipo == '7') ? Mod10(semDV) : Mod11Arrecadacao(semDV);
    // The digit becomes the fourth character, index 3, not the fifth as in a slip.
    return semDV.left(3) + QString::number(dv) + semDV.mid(3);
}

TEST(Boletos, TypeableLineAndBarCodeStandForEachOther) {
    const QString cb = Boleto("341", "9999", 123456, "1090000012345678901234000");
    // Stops at once if a part had the wrong length, since the fixed cuts in Linha() would then
    // yield a misleading line.
    ASSERT_EQ(cb.size(), 44);
    EXPECT_EQ(LinhaDigitavelParaCodigoBarras(Linha(cb)), cb);
    // An empty text means the code passed; the flag says whether the text is a typeable line
    // (true) or a bar code (false).
    EXPECT_EQ(ConfereCodigoBoleto(cb, false), QString());
    EXPECT_EQ(ConfereCodigoBoleto(Linha(cb), true), QString());
}

TEST(Boletos, EachWrongCodeGetsItsMessage) {
    const QString cb = Boleto("001", "1000", 230000, "0000002345678900000017000");   // after the factor restart
    const QString linha = Linha(cb);
    QString geralErrado = cb;
    // Adding one modulo 10 changes the digit whatever it was and keeps it a digit: 9 becomes 0.
    // The failure is then the check digit and not a foreign character.
    geralErrado[4] = QChar('0' + (cb[4].unicode() - '0' + 1) % 10);
    QString campoErrado = linha;
    // Index 9 is the first field's own digit, right after its nine digits.
    campoErrado[9] = QChar('0' + (linha[9].unicode() - '0' + 1) % 10);
    // A line whose three field digits are right but whose position 33 is not.
    QString linhaGeralErrado = linha;
    // Index 32 comes after the three fields (10 + 11 + 11), so their digits do not cover it and
    // only the general check can notice the change.
    linhaGeralErrado[32] = QChar('0' + (linha[32].unicode() - '0' + 1) % 10);
    const QString qtdeCb = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    const QString qtdeLd = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
    const QString dvCb = "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!";
    const QString dvLd = "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!";
    // The linha flag decides the expected length, 44 or 47, and which pair of messages applies. In
    // a line, a wrong field digit and a wrong general digit share one message.
    const struct {
        const char *nome;
        QString texto;
        bool linha;
        QString mensagem;
    } casos[] = {
        {"bar code", cb, false, {}},
        {"bar code one short", cb.left(43), false, qtdeCb},
        {"bar code one more", cb + "1", false, qtdeCb},
        {"wrong general digit", geralErrado, false, dvCb},
        {"line", linha, true, {}},
        {"line one short", linha.left(46), true, qtdeLd},
        {"four blocks of a bill", QString(48, '8'), true, qtdeLd},
        {"wrong field digit", campoErrado, true, dvLd},
        {"wrong general digit in the line", linhaGeralErrado, true, dvLd},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConfereCodigoBoleto(c.texto, c.linha), c.mensagem);
    }
    // The text still has 44 characters, so it is the letter that is refused, and by an exception
    // instead of a returned message.
    EXPECT_THROW(ConfereCodigoBoleto(cb.left(43) + "X", false), data::Exception);
}

TEST(Boletos, CheckedModalitiesPerBank) {
    // The layout matters at 237, where modality 30 is checked under "CNAB 240" and not under an
    // empty layout. Modalities are text, not numbers: "081" and "COB" are among them.
    const struct {
        int banco;
        const char *leiaute, *modalidade;
        bool conferida;
    } casos[] = {
        {341, "", "13", true},  {341, "", "01", false}, {341, "", "31", true},  {237, "", "31", true},
        {237, "", "30", false}, {237, "CNAB 240", "30", true}, {237, "CNAB 240", "19", true},
        {399, "", "31", true},  {399, "", "30", false}, {745, "", "081", true}, {745, "", "31", false},
        {33, "", "11", true},   {1, "", "30", true},    {1, "", "11", false},   {422, "", "COB", true},
        {756, "", "31", true},  {756, "", "", false},   {104, "", "31", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.banco << " " << c.leiaute << " " << c.modalidade);
        EXPECT_EQ(ModalidadeConferida(c.banco, c.leiaute, c.modalidade), c.conferida);
    }
}

TEST(Boletos, TheKindsPiecesCutTheCodeIntoTheLine) {
    const QString cb = Boleto("341", "1234", 1500000, "1090000012345678901234000");
    // Each piece gives its order, label, target field, first position counted from 1, and length.
    // Position 6 with length 4 is index 5 to 8, the factor after bank, currency and general digit.
    const QVector<PecaBoleto> pecas = {
        {1, "Banco", "CODIGO_BANCO_BOLETO", 1, 3},   {2, "Fator", "FATOR_VENCIMENTO", 6, 4},
        {3, "Valor", "VALOR_DOCUMENTO", 10, 10},     {4, "Carteira", "CARTEIRA", 20, 2},
        {5, "Carteira", "CARTEIRA", 22, 2},          {6, "Nosso número", "NOSSO_NUMERO", 24, 8},
    };
    const QVariantMap r = CortaCodigoBoleto(cb, pecas);
    EXPECT_EQ(r.value("CODIGO_BANCO_BOLETO").toString(), "341");
    EXPECT_EQ(r.value("FATOR_VENCIMENTO").toString(), "1234");   // the four digits as cut
    // The ten digits are cents: "0001500000" is 15000.00.
    EXPECT_EQ(r.value("VALOR_DOCUMENTO").value<data::Currency>(), data::Currency::FromUnits(15000));
    EXPECT_EQ(r.value("CARTEIRA").toString(), cb.mid(19, 4));     // two pieces appended in order
    EXPECT_EQ(r.value("NOSSO_NUMERO").toString(), cb.mid(23, 8));

    // Pieces up to position 44 and a code of 40 characters.
    try {
        // The piece ends at 20 + 25 - 1 = 44, past the 40 characters given; the message quotes
        // both numbers.
        CortaCodigoBoleto(cb.left(40), {{1, "Livre", "CAMPO_LIVRE", 20, 25}});
        FAIL() << "cut a code shorter than its pieces";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                               "parametrização desse banco!\nExistem campos parametrizados que vão até a posição 44 "
                               "e o código de barras informado possui apenas 40 posições.");
    }
    // A kind with no pieces configured yields no fields and raises no error.
    EXPECT_TRUE(CortaCodigoBoleto(cb, {}).isEmpty());
}

TEST(Arrecadacao, ACollectionCodeTakenApart) {
    // Due dates are judged against this issue date: 15/11/2026 in the last case lies before it and
    // comes back as an invalid QDate.
    const QDate emissao(2026, 12, 1);
    struct Caso {
        const char *nome;
        QString codigo;
        QDate vencimento;
        data::Currency valor;
    };
    // Segment 1, kind 6 (modulus 10): amount 250,75, due 31/12/2026 at 20-27.
    const QString seg1 = Arrecadacao('1', '6', "00000025075", "0001" "20261231" "00000000000001234");
    // Segment 6, kind 8 (modulus 11): the date starts at 24.
    const QString seg6 = Arrecadacao('6', '8', "00000100000", "12345678" "20270115" "0000000000987");
    // Kind 7: positions 5-15 are a reference, not an amount.
    const QString ref = Arrecadacao('5', '7', "12345678901", "0001" "20261231" "00000000000001234");
    // A due date before the title's issue is no due date.
    const QString antes = Arrecadacao('1', '6', "00000001000", "0001" "20261115" "00000000000000001");
    // The reference row has 12345678901 where an amount would be and still expects zero, because
    // kind 7 does not carry an amount there.
    const Caso casos[] = {
        {"segment 1, modulus 10", seg1, QDate(2026, 12, 31), data::Currency::Parse("250.75")},
        {"segment 6, modulus 11", seg6, QDate(2027, 1, 15), data::Currency::FromUnits(1000)},
        {"reference value", ref, QDate(2026, 12, 31), data::Currency()},
        {"date before the issue", antes, QDate(), data::Currency::Parse("10")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(c.codigo.size(), 44);
        const TCodBarFEBRABAN r = DecompoeCodBarFEBRABAN(c.codigo, emissao);
        EXPECT_EQ(r.DataVencimento, c.vencimento);
        EXPECT_EQ(r.Valor, c.valor);
        // The short query must agree with the full decomposition on whether there is a due date.
        EXPECT_EQ(CodBarFEBRABANComVencimento(c.codigo, emissao), c.vencimento.isValid());
        // Each block is 11 digits of the code and its own digit by the code's modulus.
        const bool m10 = c.codigo[2] == '6' || c.codigo[2] == '7';
        const QString blocos[] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                                  r.linhaDigitavelBloco4};
        for (int i = 0; i < 4; ++i) {
            // The blocks cut the 44 digits straight through, general digit included: 4 x 11.
            const QString onze = c.codigo.mid(i * 11, 11);
            EXPECT_EQ(blocos[i], onze + QString::number(m10 ? Mod10(onze) : Mod11Arrecadacao(onze)));
            // The first block goes along with each block checked, itself included; it is the one
            // that contains the value kind.
            EXPECT_EQ(ConfereBlocoArrecadacao(blocos[i], blocos[0]), QString());
        }
        // Four blocks of 11 digits and a check digit each: 4 x 12 = 48.
        EXPECT_EQ(r.LinhaDigitavel().size(), 48);
    }
}

TEST(Arrecadacao, WrongCollectionCodesAndBlocks) {
    const QString seg1 = Arrecadacao('1', '6', "00000025075", "0001" "20261231" "00000000000001234");
    QString errado = seg1;
    // Index 3 is the general digit, so the length stays right and just the check fails.
    errado[3] = QChar('0' + (seg1[3].unicode() - '0' + 1) % 10);
    // 43 and 45 digits lie on either side of the right length; 48 is the length of a typed line,
    // which this routine does not take in place of the 44-digit code.
    for (const QString &c : {seg1.left(43), seg1 + "0", QString(48, '8')}) {
        try {
            DecompoeCodBarFEBRABAN(c, {});
            FAIL() << c.size();
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
        }
    }
    try {
        DecompoeCodBarFEBRABAN(errado, {});
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Atenção! Dígito Verificador não confere!");
    }
    const TCodBarFEBRABAN r = DecompoeCodBarFEBRABAN(seg1, {});
    QString blocoErrado = r.linhaDigitavelBloco2;
    // Index 11 is the block's own digit, after its eleven digits.
    blocoErrado[11] = QChar('0' + (blocoErrado[11].unicode() - '0' + 1) % 10);
    EXPECT_EQ(ConfereBlocoArrecadacao(r.linhaDigitavelBloco2.left(11), r.linhaDigitavelBloco1),
              "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    // A first block of five characters counts as not filled, and the right second block is refused
    // for it.
    EXPECT_EQ(ConfereBlocoArrecadacao(r.linhaDigitavelBloco2, r.linhaDigitavelBloco1.left(5)),
              "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    EXPECT_EQ(ConfereBlocoArrecadacao(blocoErrado, r.linhaDigitavelBloco1), "Atenção! Dígito Verificardo não confere!");
}

TEST(LeitorSerial, TheSettingsRowConfiguresThePort) {
    using namespace serial;
    struct Caso {
        const char *nome;
        QVariantMap linha;
        TBaudRate velocidade;
        TDataBits dados;
        TStopBits parada;
        TParityBits paridade;
        TFlowControl fluxo;
    };
    // The column names come in mixed case from row to row, so the settings must be found whatever
    // their case.
    const Caso casos[] = {
        {"all named", {{"PORTA_LEITOR", "COM3"}, {"bits_segundos_leitor", 2400}, {"BITS_DADOS_LEITOR", 7},
                       {"Bits_Parada_leitor", 1}, {"Paridade_leitor", "Par"}, {"Controle_Fluxo_leitor", "Software"}},
         br2400, dbSeven, sbOneStopBit, prEven, fcSoftware},
        {"speed 115200 keeps the port's", {{"porta_leitor", "COM2"}, {"bits_segundos_leitor", 115200},
                                           {"bits_dados_leitor", 8}, {"bits_parada_leitor", 1.5},
                                           {"paridade_leitor", "Ímpar"}, {"controle_fluxo_leitor", "Hardware"}},
         br9600, dbEight, sbOne5StopBits, prOdd, fcHardware},
        {"empty stop bits give two, unknown parity space",
         {{"porta_leitor", "COM2"}, {"bits_dados_leitor", 9}, {"bits_parada_leitor", QVariant()},
          {"paridade_leitor", ""}, {"controle_fluxo_leitor", "Xon"}},
         br9600, dbEight, sbTwoStopBits, prSpace, fcCustom},
        {"mark parity, no flow", {{"porta_leitor", "COM1"}, {"paridade_leitor", "Marca"}, {"controle_fluxo_leitor", "Nenhum"},
                                  {"bits_parada_leitor", 2}},
         br9600, dbEight, sbTwoStopBits, prMark, fcNone},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TComPort porta(nullptr);   // as the modality screen designs it
        // Known values set beforehand show what a row leaves alone: speed 115200 and data bits 9
        // do not replace br9600 and dbEight, and neither do missing entries.
        porta.BaudRate = br9600;
        porta.DataBits = dbEight;
        porta.FlowControl = fcCustom;
        AplicaParametrosLeitor(porta, c.linha);
        QString nomePorta;
        // QMap looks keys up by exact case, so the port name is searched entry by entry.
        for (auto it = c.linha.begin(); it != c.linha.end(); ++it)
            if (it.key().compare("porta_leitor", Qt::CaseInsensitive) == 0) nomePorta = it.value().toString();
        EXPECT_EQ(porta.Port, nomePorta);
        EXPECT_EQ(porta.BaudRate, c.velocidade);
        EXPECT_EQ(porta.DataBits, c.dados);
        EXPECT_EQ(porta.StopBits, c.parada);
        EXPECT_EQ(porta.Parity, c.paridade);
        EXPECT_EQ(porta.FlowControl, c.fluxo);
    }
}

TEST(LeitorSerial, ReadingsAreFramedAndRoutedByTheLinesBank) {
    serial::TComPort porta(nullptr);
    serial::TComDataPacket pacote(nullptr);
    pacote.SetComPort(&porta);
    std::vector<QString> leituras;
    // Collects what the packet hands out, so the readings can be compared for content, number and
    // order.
    pacote.OnPacket = [&](ui::TObject *, const QString &s) { leituras.push_back(s); };
    AplicaEnquadramento(pacote, TipoLeitor::CodigoBarras);
    // The line end closes the reading and is dropped, while the leading blanks stay.
    porta.DeliverData("  34191\r\n");
    // The same packet is switched to the other framing between two readings.
    AplicaEnquadramento(pacote, TipoLeitor::CMC7);
    // This frame opens with character 2 and "<" and closes with ":" and character 3. Those are cut
    // off; the "<" and ">" inside belong to the reading.
    porta.DeliverData(QByteArray("\x02<23714281<0010005555>800000012344:\x03"));
    EXPECT_EQ(leituras, (std::vector<QString>{"  34191", "23714281<0010005555>800000012344"}));

    // The target edit depends on bank, modality and layout together: 237 with 31 goes to different
    // edits with and without "CNAB 240". An empty name means the reading has no edit, as for banks
    // 104 and 0.
    const struct {
        int banco;
        const char *modalidade, *leiaute, *edit;
    } casos[] = {
        {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"}, {33, "31", "", "edtCodBarSantander"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"}, {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "", "ed_Codigo_Barra"}, {341, "11", "", "edtCodBarItau"}, {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {104, "31", "", ""}, {0, "31", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.banco << " " << c.modalidade);
        EXPECT_EQ(EditDaLeitura(c.banco, c.modalidade, c.leiaute), QString(c.edit));
    }
}

} // namespace
