// The demo's electronic documents as the authority reads them: every access
// key of the demo recomputed (check digit, numeric code other than the
// number, the parts its document states), and each TX2 document the demo's
// coupons and manifests build checked against the public layouts' field
// rules (size and pattern, allowed values, required fields and groups, the
// fields a group may not carry, the rules across fields).
#include "ComandoDemoTeste.h"

#include "edocs/core/ChaveAcesso.h"
#include "erp-host/Host.h"

#include <QMap>
#include <QRegularExpression>

namespace {

class DocumentosDemo : public ComandoDemo {
protected:
    void SetUp() override {
        ComandoDemo::SetUp();
        // Comes after the base SetUp, which loads the demo, so the rows are in place before the
        // connection string is handed over.
        host::LendPdvConnection(testdb::ConnectionString("operador"));
    }
    // The document "erp-host tx2" prints (its lines after the heading).
    QStringList Documento(const QStringList &args) {
        // The hook set by Executa appends to saida, and a test asks for several documents in a
        // row. Without the clear, a later document would begin with the lines of the earlier ones.
        saida.clear();
        const int rc = Executa("tx2", args);
        EXPECT_EQ(rc, 0) << saida.join('\n').toStdString();
        // mid(1) drops the heading and gives an empty list when there is one line or none, so a
        // failed run reaches the caller as an empty document.
        return saida.mid(1);
    }
};

// Amounts of 13 integer digits and 2 decimals (TDec_1302).
const char *const kValor = "^(0|[1-9][0-9]{0,12})\\.[0-9]{2}$";

// Pattern of each field a document may carry (absent: not checked).
const QMap<QString, QString> &Padroes() {
    // Built once, on the first call, and shared after that. Names are matched with their case and
    // their suffix, which keeps CNPJ_C02 of an invoice apart from CNPJ_26 of a manifest. The
    // patterns are anchored at both ends, so the whole value must fit: for kValor 720.00 passes,
    // while 720.0 and 0720.00 do not. A pattern says nothing about a field being required;
    // Obrigatorios does that.
    static const QMap<QString, QString> p = {
        // NF-e / NFC-e, layout 4.00
        {"ID_A03", "^(NFCE|NFE)[0-9]{44}$"}, {"VERSAO_A02", "^4\\.00$"}, {"CUF_B02", "^[0-9]{2}$"},
        {"CNF_B03", "^[0-9]{8}$"}, {"NATOP_B04", "^.{1,60}$"}, {"MOD_B06", "^(55|65)$"},
        {"SERIE_B07", "^(0|[1-9][0-9]{0,2})$"}, {"NNF_B08", "^[1-9][0-9]{0,8}$"},
        {"DHEMI_B09", "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[-+][0-9]{2}:[0-9]{2}$"},
        {"TPNF_B11", "^[01]$"}, {"IDDEST_B11A", "^[1-3]$"}, {"CMUNFG_B12", "^[0-9]{7}$"}, {"TPIMP_B21", "^[0-5]$"},
        {"TPEMIS_B22", "^[1-79]$"}, {"CDV_B23", "^[0-9]$"}, {"TPAMB_B24", "^[12]$"}, {"FINNFE_B25", "^[1-4]$"},
        {"INDFINAL_B25A", "^[01]$"}, {"INDPRES_B25B", "^[0-59]$"}, {"indIntermed_b25c", "^[01]$"},
        {"PROCEMI_B26", "^[0-3]$"}, {"VERPROC_B27", "^.{1,20}$"}, {"CNPJ_C02", "^[0-9]{14}$"},
        {"XNOME_C03", "^.{2,60}$"}, {"XLGR_C06", "^.{2,60}$"}, {"NRO_C07", "^.{1,60}$"}, {"XBAIRRO_C09", "^.{2,60}$"},
        {"CMUN_C10", "^[0-9]{7}$"}, {"XMUN_C11", "^.{2,60}$"}, {"UF_C12", "^[A-Z]{2}$"}, {"CEP_C13", "^[0-9]{8}$"},
        {"CPAIS_C14", "^1058$"}, {"FONE_C16", "^[0-9]{6,14}$"}, {"IE_C17", "^([0-9]{2,14}|ISENTO)$"},
        {"CRT_C21", "^[1-4]$"}, {"CNPJ_E02", "^([0-9]{14})?$"}, {"CPF_E03", "^([0-9]{11})?$"},
        {"INDIEDEST_E16A", "^[129]$"}, {"CMUN_E10", "^[0-9]{7}$"}, {"CEP_E13", "^[0-9]{8}$"},
        {"NITEM_H02", "^[1-9][0-9]{0,2}$"}, {"CPROD_I02", "^.{1,60}$"},
        {"CEAN_I03", "^(SEM GTIN|[0-9]{8}|[0-9]{12,14})$"}, {"cEANTrib_I12", "^(SEM GTIN|[0-9]{8}|[0-9]{12,14})$"},
        {"XPROD_I04", "^.{1,120}$"}, {"NCM_I05", "^([0-9]{2}|[0-9]{8})$"}, {"CEST_I05c", "^[0-9]{7}$"},
        {"CFOP_I08", "^[1-7][0-9]{3}$"}, {"UCOM_I09", "^.{1,6}$"}, {"UTRIB_I13", "^.{1,6}$"},
        {"QCOM_I10", "^[0-9]{1,11}(\\.[0-9]{1,4})?$"}, {"QTRIB_I14", "^[0-9]{1,11}(\\.[0-9]{1,4})?$"},
        {"VUNCOM_I10A", "^[0-9]{1,11}(\\.[0-9]{1,10})?$"}, {"VUNTRIB_I14A", "^[0-9]{1,11}(\\.[0-9]{1,10})?$"},
        {"VPROD_I11", kValor}, {"INDTOT_I17B", "^[01]$"}, {"ORIG_N11", "^[0-8]$"},
        {"CST_N12", "^(00|10|20|30|40|41|50|51|60|70|90)$"}, {"MODBC_N13", "^[0-3]$"}, {"MODBCST_N18", "^[0-6]$"},
        {"VBC_N15", kValor}, {"VICMS_N17", kValor}, {"vICMSDeson_N28a", kValor},
        {"MOTDESICMS_N28", "^([1-9]|1[0-2]|16|90)$"}, {"CST_Q06", "^(0[1-9]|49|5[0-6]|6[0-7]|7[0-5]|9[89])$"},
        {"CST_S06", "^(0[1-9]|49|5[0-6]|6[0-7]|7[0-5]|9[89])$"}, {"VBC_W03", kValor}, {"VICMS_W04", kValor},
        {"vICMSDeson_W04a", kValor}, {"VFCP_W04H", kValor}, {"VBCST_W05", kValor}, {"VST_W06", kValor},
        {"VPROD_W07", kValor}, {"VDESC_W10", kValor}, {"VNF_W16", kValor}, {"MODFRETE_X02", "^[0-49]$"},
        {"tPag_YA02", "^(0[1-5]|1[0-9]|90|99)$"}, {"vPag_YA03", kValor}, {"tpIntegra_YA04a", "^[12]$"},
        {"CNPJ_YA05", "^[0-9]{14}$"}, {"tBand_YA06", "^[0-9]{2}$"}, {"cAut_YA07", "^.{1,20}$"},
        {"vTroco_YA09", kValor},
        // MDF-e, layout 3.00 and its road modal
        {"versao", "^3\\.00$"}, {"id_3", "^MDFe[0-9]{44}$"}, {"cUF_5", "^[0-9]{2}$"}, {"tpAmb_6", "^[12]$"},
        {"tpEmit_7", "^[1-3]$"}, {"tpTransp_20", "^[1-3]$"}, {"mod_8", "^58$"}, {"serie_9", "^(0|[1-9][0-9]{0,2})$"},
        {"nMDF_10", "^[1-9][0-9]{0,8}$"}, {"cMDF_11", "^[0-9]{8}$"}, {"cDV_12", "^[0-9]$"}, {"modal_13", "^[1-4]$"},
        {"dhEmi_14", "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[-+][0-9]{2}:[0-9]{2}$"},
        {"tpEmis_15", "^[1-3]$"}, {"procEmi_16", "^0$"}, {"verProc_17", "^.{1,20}$"}, {"UFIni_18", "^[A-Z]{2}$"},
        {"UFFim_19", "^[A-Z]{2}$"}, {"CNPJ_26", "^[0-9]{14}$"}, {"IE_27", "^([0-9]{2,14}|ISENTO)$"},
        {"xNome_28", "^.{2,60}$"}, {"xLgr_31", "^.{2,60}$"}, {"nro_32", "^.{1,60}$"}, {"xBairro_34", "^.{2,60}$"},
        {"cMun_35", "^[0-9]{7}$"}, {"xMun_36", "^.{2,60}$"}, {"CEP_37", "^[0-9]{8}$"}, {"UF_38", "^[A-Z]{2}$"},
        {"versaoModal_42", "^3\\.00$"}, {"qCTe_69", "^[1-9][0-9]{0,3}$"}, {"qNFe_71", "^[1-9][0-9]{0,3}$"},
        {"vCarga_73", kValor}, {"cUnid_74", "^0[12]$"}, {"qCarga_75", "^[0-9]{1,11}\\.[0-9]{4}$"},
        {"tpCarga_200", "^(0[1-9]|1[01])$"}, {"cMunCarrega_21", "^[0-9]{7}$"}, {"UFPer_24", "^[A-Z]{2}$"},
        {"cMunDescarga_46", "^[0-9]{7}$"}, {"chCTe_49", "^[0-9]{44}$"}, {"chNFe_58", "^[0-9]{44}$"},
        {"RNTRC_rodo_2", "^[0-9]{8}$"}, {"placa_rodo_6", "^[A-Z]{2,3}[0-9][0-9A-Z][0-9]{2}$"},
        {"tpRod_rodo_34", "^0[1-6]$"}, {"tpCar_rodo_35", "^0[0-5]$"}, {"CPF_rodo_14", "^[0-9]{11}$"},
        {"tpComp_194", "^(0[1-3]|99)$"}, {"vComp_195", kValor}, {"vContrato_189", kValor}, {"indPag_190", "^[01]$"},
        {"vAdiant_216", kValor}, {"nParcela_197", "^[0-9]{3}$"}, {"vParcela_199", kValor},
        {"dVenc_198", "^[0-9]{4}-[0-9]{2}-[0-9]{2}$"},
    };
    return p;
}

// Fields the layouts no longer have (or never had in these kinds).
const QStringList kProibidos = {"qCT_70", "qNF_72", "incluirinfCT", "incluirinfNF", "INDPAG_B05"};

// Required fields of each block of each kind ("" the document's head).
const QMap<QString, QStringList> &Obrigatorios() {
    // Infracoes looks a block up by its opening line, spelled exactly as here; NFCE, NFE and MDFE
    // are labels for the head instead. The NFE entry is not complete by itself: it holds what
    // model 55 needs on top of the NFCE list. A group without an entry has no required fields.
    static const QMap<QString, QStringList> o = {
        {"NFCE", {"ID_A03", "CUF_B02", "CNF_B03", "NATOP_B04", "MOD_B06", "SERIE_B07", "NNF_B08", "DHEMI_B09",
                  "TPNF_B11", "IDDEST_B11A", "CMUNFG_B12", "TPIMP_B21", "TPEMIS_B22", "CDV_B23", "TPAMB_B24",
                  "FINNFE_B25", "INDFINAL_B25A", "INDPRES_B25B", "PROCEMI_B26", "VERPROC_B27", "CNPJ_C02",
                  "XNOME_C03", "XLGR_C06", "NRO_C07", "XBAIRRO_C09", "CMUN_C10", "XMUN_C11", "UF_C12", "CEP_C13",
                  "IE_C17", "CRT_C21", "VBC_W03", "VICMS_W04", "vICMSDeson_W04a", "VFCP_W04H", "VBCST_W05",
                  "VST_W06", "VPROD_W07", "VDESC_W10", "VNF_W16", "MODFRETE_X02"}},
        {"NFE", {"XNOME_E04", "XLGR_E06", "CMUN_E10", "UF_E12", "INDIEDEST_E16A"}},
        {"INCLUIRITEM", {"NITEM_H02", "CPROD_I02", "CEAN_I03", "XPROD_I04", "NCM_I05", "CFOP_I08", "UCOM_I09",
                         "QCOM_I10", "VUNCOM_I10A", "VPROD_I11", "cEANTrib_I12", "UTRIB_I13", "QTRIB_I14",
                         "VUNTRIB_I14A", "INDTOT_I17B", "ORIG_N11", "CST_Q06", "CST_S06"}},
        {"INCLUIRPARTE=YA", {"tPag_YA02", "vPag_YA03"}},
        {"MDFE", {"id_3", "cUF_5", "tpAmb_6", "tpEmit_7", "mod_8", "serie_9", "nMDF_10", "cMDF_11", "cDV_12",
                  "modal_13", "dhEmi_14", "tpEmis_15", "procEmi_16", "verProc_17", "UFIni_18", "UFFim_19", "CNPJ_26",
                  "IE_27", "xNome_28", "xLgr_31", "nro_32", "xBairro_34", "cMun_35", "xMun_36", "UF_38",
                  "versaoModal_42", "vCarga_73", "cUnid_74", "qCarga_75"}},
        {"incluirRodo", {"placa_rodo_6", "tara_rodo_7", "tpRod_rodo_34", "tpCar_rodo_35", "UF_rodo_36"}},
        {"incluircondutor", {"xNome_rodo_13", "CPF_rodo_14"}},
    };
    return o;
}

// The state of an IBGE code's first two digits.
QString UfDoCodigo(const QString &ibge) {
    // Holds only the four states listed. Another prefix gives an empty string, which then differs
    // from the manifest's final state and is reported, so a new destination state in the demo
    // needs its code added here.
    static const QMap<QString, QString> m = {{"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"35", "SP"}};
    return m.value(ibge.left(2));
}

// What a document breaks, one sentence each.
QStringList Infracoes(const QStringList &doc) {
    QStringList erros;
    // The first line alone decides the kind. An empty document counts as an invoice and comes back
    // with its required fields missing, not as a clean result.
    const bool mdfe = doc.value(0) == "incluirenviMDFe";
    // the blocks: the head (up to the first group) and each group
    struct Bloco {
        QString abertura;
        // Keeps the values of a name in the order written instead of the last one only, which is
        // what lets a field written twice be noticed.
        QMap<QString, QStringList> campos;
    };
    // The head block is there from the start, so first() and last() have an element to give even
    // before a group is met.
    QList<Bloco> blocos{Bloco{mdfe ? "MDFE" : "", {}}};
    QStringList grupos;
    for (const QString &linha : doc) {
        const int eq = linha.indexOf('=');
        const bool abre = linha.startsWith("incluir", Qt::CaseInsensitive) ||
                          linha.startsWith("INCLUIR", Qt::CaseSensitive);
        // INCLUIR and incluirenviMDFe open the document itself, so the fields after them stay in
        // the head. Another opening line starts a new block, and is taken whole before the split
        // at the equals sign: INCLUIRPARTE=YA is a group, not a field named INCLUIRPARTE.
        if (abre && linha != "INCLUIR" && linha != "incluirenviMDFe") {
            blocos.append(Bloco{linha, {}});
            grupos << linha;
            continue;
        }
        // A closing line does not lead back to the block before it. Fields written after it still
        // go to the group opened last, so a head field is found by um only if it stands before the
        // first group.
        if (linha.startsWith("salvar", Qt::CaseInsensitive)) continue;
        if (kProibidos.contains(eq < 0 ? linha : linha.left(eq)))
            erros << "campo ou grupo fora do layout: " + linha;
        if (eq <= 0) continue;
        // Split at the first equals sign, so a value may itself contain one.
        const QString nome = linha.left(eq), valor = linha.mid(eq + 1);
        blocos.last().campos[nome] << valor;
        const auto p = Padroes().constFind(nome);
        if (p != Padroes().constEnd() && !QRegularExpression(*p).match(valor).hasMatch())
            erros << QStringLiteral("%1 = \"%2\" fora do padrão %3").arg(nome, valor, *p);
    }
    const auto &cabeca = blocos.first().campos;
    // First value of a head field, or an empty string when it is absent. It reads blocos through a
    // reference, which stays valid because no block is added from here on.
    const auto um = [&](const QString &n) { return cabeca.value(n).value(0); };
    for (const Bloco &b : blocos) {
        // Counted per block, so NITEM_H02 may come once in each item but not twice in the same
        // one.
        for (auto i = b.campos.cbegin(); i != b.campos.cend(); ++i)
            if (i.value().size() > 1) erros << QStringLiteral("%1 escrito %2 vezes").arg(i.key()).arg(i.value().size());
        QString tipo = b.abertura;
        if (tipo.isEmpty()) tipo = "NFCE";
        QStringList exigidos = Obrigatorios().value(tipo);
        // The head of an invoice has an empty opening and is held to the NFCE list; model 55 adds
        // the recipient's fields. exigidos is a copy, so the shared table is left as it was.
        if (b.abertura.isEmpty() && um("MOD_B06") == "55") exigidos << Obrigatorios().value("NFE");
        for (const QString &n : exigidos)
            if (b.campos.value(n).value(0).isEmpty()) erros << QStringLiteral("%1 falta em %2").arg(n, tipo);
        // the card fields only in a card payment with its integration
        if (b.abertura == "INCLUIRPARTE=YA") {
            // The four card fields are refused by their presence, even when empty, if the payment
            // is neither 03 nor 04. In a card payment only tpIntegra_YA04a is demanded, so the
            // other three may be left out.
            const bool cartao = QStringList{"03", "04"}.contains(b.campos.value("tPag_YA02").value(0));
            for (const char *c : {"tpIntegra_YA04a", "CNPJ_YA05", "tBand_YA06", "cAut_YA07"})
                if (!b.campos.value(c).isEmpty() && !cartao)
                    erros << QStringLiteral("%1 num pagamento que não é cartão").arg(QString::fromLatin1(c));
            if (cartao && b.campos.value("tpIntegra_YA04a").isEmpty()) erros << "cartão sem tpIntegra_YA04a";
        }
        // the relief's value and reason go together, the reason one its CST allows
        if (b.abertura == "INCLUIRITEM") {
            const QString deson = b.campos.value("vICMSDeson_N28a").value(0),
                          motivo = b.campos.value("MOTDESICMS_N28").value(0),
                          cst = b.campos.value("CST_N12").value(0);
            // The inequality of the two booleans is true when exactly one of the fields is filled,
            // whichever it is.
            if (deson.isEmpty() != motivo.isEmpty()) erros << "vICMSDeson_N28a e MOTDESICMS_N28 não vão juntos";
            const QMap<QString, QStringList> motivos = {
                {"20", {"3", "9", "12"}}, {"70", {"3", "9", "12"}}, {"90", {"3", "9", "12"}}, {"30", {"6", "7", "9"}},
                {"40", {"1", "3", "4", "5", "6", "7", "8", "9", "10", "11", "16", "90"}}};
            // CST 41 and 50 share the list of 40. A CST without a list, such as 00, finds an empty
            // one, so a reason given with it is refused. Reason 4 passes with CST 40 but not with
            // 70, the case the last test below tries.
            if (!motivo.isEmpty() && !motivos.value(cst == "41" || cst == "50" ? "40" : cst).contains(motivo))
                erros << QStringLiteral("MOTDESICMS_N28 %1 não cabe no CST %2").arg(motivo, cst);
        }
    }
    // the key and the fields it is made of
    const QString chave = mdfe ? um("id_3").mid(4) : um("ID_A03").mid(um("ID_A03").startsWith("NFCE") ? 4 : 3);
    // The key above has lost its prefix, four letters for MDFe and NFCE and three for NFE. The
    // parts are read from the document's own fields and not from the key, otherwise the comparison
    // could not show a difference.
    edoc::PartesChave partes;
    partes.uf = um(mdfe ? "cUF_5" : "CUF_B02");
    const QString emissao = um(mdfe ? "dhEmi_14" : "DHEMI_B09");
    // Takes the year's last two digits and the month: 2024-07-15T10:00:00 gives 24 and 07, so
    // 2407.
    partes.anoMes = emissao.mid(2, 2) + emissao.mid(5, 2);
    partes.cnpj = um(mdfe ? "CNPJ_26" : "CNPJ_C02");
    partes.modelo = um(mdfe ? "mod_8" : "MOD_B06");
    partes.serie = um(mdfe ? "serie_9" : "SERIE_B07");
    partes.numero = um(mdfe ? "nMDF_10" : "NNF_B08");
    partes.tipoEmissao = um(mdfe ? "tpEmis_15" : "TPEMIS_B22");
    partes.codigo = um(mdfe ? "cMDF_11" : "CNF_B03");
    erros << edoc::ProblemasChaveAcesso(chave, partes);
    // The digit is also written as a field of its own, so it is compared with the last character
    // of the key separately.
    if (um(mdfe ? "cDV_12" : "CDV_B23") != chave.right(1)) erros << "o dígito do documento não é o da chave";
    if (!mdfe) {
        if (!grupos.contains("INCLUIRITEM")) erros << "documento sem itens";
        // A payment group is demanded of model 65 only; a model 55 document without one passes.
        // Invoices end here, and what follows reads manifest groups.
        if (um("MOD_B06") == "65" && !grupos.contains("INCLUIRPARTE=YA")) erros << "NFC-e sem pagamento";
        return erros;
    }
    // the manifest's route, unloading, groups and payment
    for (const char *g : {"incluirinfMunCarrega", "incluirinfMunDescarga", "incluirRodo", "incluircondutor"})
        if (!grupos.contains(QString::fromLatin1(g))) erros << QStringLiteral("grupo %1 falta").arg(g);
    QStringList percurso;
    // -1 means that no payment group was met, so the sums are not compared at all. A payment group
    // without a contract value reads as 0 and is still compared with its components.
    double contrato = -1, adiantamento = 0, parcelas = 0, componentes = 0;
    int documentos = 0;
    bool aPrazo = false;
    for (const Bloco &b : blocos) {
        if (b.abertura == "incluirinfPercurso") percurso << b.campos.value("UFPer_24").value(0);
        // Each unloading town must lie in the final state, judged by the first two digits of its
        // code: a code starting with 51 needs MT in UFFim_19.
        if (b.abertura == "incluirinfMunDescarga" &&
            UfDoCodigo(b.campos.value("cMunDescarga_46").value(0)) != um("UFFim_19"))
            erros << "descarregamento fora da UF final: " + b.campos.value("cMunDescarga_46").value(0);
        if (b.abertura == "incluirinfCTe" || b.abertura == "incluirinfNFe") ++documentos;
        if (b.abertura == "incluirinfPag") {
            contrato = b.campos.value("vContrato_189").value(0).toDouble();
            adiantamento = b.campos.value("vAdiant_216").value(0).toDouble();
            aPrazo = b.campos.value("indPag_190").value(0) == "1";
        }
        if (b.abertura == "incluirComp") componentes += b.campos.value("vComp_195").value(0).toDouble();
        if (b.abertura == "incluirinfPrazo") parcelas += b.campos.value("vParcela_199").value(0).toDouble();
    }
    if (documentos == 0) erros << "nenhum documento a descarregar";
    // The route lists only the states between the first and the last, each once. A state listed
    // twice is reported twice, once for each entry.
    for (const QString &uf : percurso)
        if (uf == um("UFIni_18") || uf == um("UFFim_19") || percurso.count(uf) > 1)
            erros << "UF de percurso inaceitável: " + uf;
    if (contrato >= 0) {
        // Half a cent of tolerance takes up the rounding of sums in double but still catches a
        // cent. A contract of 1000.00 with 400.00 in advance and two instalments of 300.00 passes;
        // with one of 299.99 the difference is 0.01 and it is reported. Instalments are compared
        // only when indPag_190 is 1.
        if (qAbs(componentes - contrato) > 0.005) erros << "componentes não somam o contrato";
        if (aPrazo && qAbs(parcelas + adiantamento - contrato) > 0.005)
            erros << "parcelas e adiantamento não somam o contrato";
    }
    return erros;
}

} // namespace

TEST_F(DocumentosDemo, EveryAccessKeyOfTheDemoPassesAndAgreesWithItsDocument) {
    // every column of a key: its digit and its numeric code
    const auto colunas = testdb::Rows(
        "SELECT table_schema || '.' || table_name, column_name FROM information_schema.columns"
        " WHERE table_schema LIKE 'vorna%' AND column_name LIKE 'chave%' AND data_type IN ('text', 'character varying')");
    // With no columns the loop below would check nothing and pass.
    ASSERT_FALSE(colunas.isEmpty());
    int chaves = 0;
    for (const auto &c : colunas) {
        const auto valores = testdb::Rows(QStringLiteral("SELECT DISTINCT %2::text FROM %1 WHERE %2 ~ '^[0-9]{44}$'")
                                              .arg(c[0].toString(), c[1].toString()));
        for (const auto &v : valores) {
            ++chaves;
            // Only the key is given here, without the parts of a document, as a column may hold a
            // key whose document is not in the same row.
            const QStringList p = edoc::ProblemasChaveAcesso(v[0].toString());
            EXPECT_TRUE(p.isEmpty()) << (c[0].toString() + "." + c[1].toString() + ": " + p.join("; ")).toStdString();
        }
    }
    // A floor against a demo that has lost its keys. DISTINCT works within one column, so a key
    // stored in two columns counts twice.
    EXPECT_GT(chaves, 40);
    // and the parts each document states: state, month, CNPJ, model, series, number, emission
    const char *const documentos[] = {
        "SELECT 'cupom ' || c.id_cupom, c.chave_acesso, '51', to_char(c.data_emissao, 'YYMM'),"
        "       lpad(vorna.so_numero(e.cgc), 14, '0'), m.codigo,"
        "       CASE WHEN m.codigo = '55' THEN c.serie_nfe ELSE c.serie END,"
        "       (CASE WHEN m.codigo = '55' THEN c.numero_documento ELSE c.numero_cupom END)::text,"
        "       c.tipo_emissao_nfce::text"
        "  FROM vorna_pdv.cupom c JOIN vorna_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa"
        "  JOIN vorna_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd",
        "SELECT 'MDF-e ' || id_mdfe, chave_acesso, lpad(emitente_uf_codigo_ibge::text, 2, '0'),"
        "       to_char(data_emissao, 'YYMM'), emitente_cnpj, modelo_documento, serie, numero_mdfe::text,"
        "       forma_emissao::text FROM vorna_fis.mdfe",
        "SELECT 'NF-e ' || id_nota_fiscal, chave_acesso, NULL, to_char(data_emissao, 'YYMM'), NULL, '55', serie,"
        "       numero_nota::text, NULL FROM vorna_nfe.nota_fiscal",
        "SELECT 'CT-e ' || id_cte, chave_acesso, NULL, to_char(data_emissao, 'YYMM'), NULL, '57', serie,"
        "       numero_cte::text, NULL FROM vorna_fis.cte",
    };
    // The loop reads the columns by position, so the four queries must keep one order: name, key,
    // state, month, CNPJ, model, series, number, emission. A part that a table does not state is
    // selected as NULL and becomes an empty string.
    int documentosVistos = 0;
    for (const char *sql : documentos)
        for (const auto &r : testdb::Rows(QString::fromLatin1(sql))) {
            const QString nome = r[0].toString();
            SCOPED_TRACE(nome.toStdString());
            // a document not issued here (or not yet) has no key to check
            if (r[1].isNull()) continue;
            ++documentosVistos;
            edoc::PartesChave p;
            p.uf = r[2].toString();
            p.anoMes = r[3].toString();
            p.cnpj = r[4].toString();
            p.modelo = r[5].toString();
            p.serie = r[6].toString();
            p.numero = r[7].toString();
            p.tipoEmissao = r[8].toString();
            const QStringList erros = edoc::ProblemasChaveAcesso(r[1].toString(), p);
            EXPECT_TRUE(erros.isEmpty()) << erros.join("; ").toStdString();
        }
    EXPECT_GT(documentosVistos, 40);
}

TEST_F(DocumentosDemo, EachTX2DocumentOfTheDemoKeepsToTheLayout) {
    // Each entry is the argument list of one run. Coupons 5010 and 6002 are asked for with --nfe,
    // the others without it.
    QList<QStringList> pedidos = {{"--mdfe", "9001"}, {"--mdfe", "9002"}, {"--mdfe", "9003"}};
    for (int cupom = 5001; cupom <= 5010; ++cupom)
        pedidos << (cupom == 5010 ? QStringList{"--cupom", "5010", "--nfe"} : QStringList{"--cupom", QString::number(cupom)});
    for (int cupom = 6001; cupom <= 6004; ++cupom)
        if (cupom != 6004) // paid with a code in force only later: not built at all
            pedidos << (cupom == 6002 ? QStringList{"--cupom", "6002", "--nfe"}
                                      : QStringList{"--cupom", QString::number(cupom)});
    for (const QStringList &args : pedidos) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QStringList doc = Documento(QStringList(args) << "--ambiente" << "Homologação");
        // Without this, a run that printed nothing would show up as a long list of missing fields.
        // The trace names the arguments of the run that ended the test.
        ASSERT_FALSE(doc.isEmpty());
        const QStringList erros = Infracoes(doc);
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString() << "\n" << doc.join('\n').toStdString();
    }
}

TEST_F(DocumentosDemo, TheRulesCatchWhatTheAuthorityRefuses) {
    // a document that keeps to the layout, then one fault at a time
    QStringList base = Documento({"--cupom", "6001", "--ambiente", "Homologação"});
    // The starting document must break no rule, otherwise an expected sentence below could come
    // from the document and not from the change made to it.
    ASSERT_TRUE(Infracoes(base).isEmpty()) << Infracoes(base).join("\n").toStdString();
    // Works on a copy of base: the first line starting with de is replaced by para, or removed
    // when para is empty. If no line matches, the EXPECT reports it and the copy comes back
    // unchanged.
    const auto troca = [&](const QString &de, const QString &para) {
        QStringList d = base;
        int i = 0;
        while (i < d.size() && !d[i].startsWith(de)) ++i;
        if (i == d.size()) i = -1;
        EXPECT_GE(i, 0) << de.toStdString();
        if (i >= 0) {
            if (para.isEmpty())
                d.removeAt(i);
            else
                d[i] = para;
        }
        return d;
    };
    // Each case pairs a changed document with part of the sentence it must draw. The doubled
    // VFCP_W04H is put in as one entry with a line break, then joined and split again so that it
    // becomes two lines. Turning payment 03 into 01 leaves the card fields behind, which is what
    // gets refused. Coupon 6001 must therefore keep a card payment and a relief under CST 70.
    struct Caso {
        QStringList doc;
        QString erro;
    } casos[] = {
        {troca("CNF_B03=", "CNF_B03=6001"), "CNF_B03"},
        {troca("MODBC_N13=", "MODBC_N13=9"), "MODBC_N13"},
        {troca("XLGR_C06=", ""), "XLGR_C06 falta"},
        {troca("VFCP_W04H=", "VFCP_W04H=0.00\nVFCP_W04H=0.00").join('\n').split('\n'), "VFCP_W04H escrito 2 vezes"},
        {troca("tPag_YA02=03", "tPag_YA02=01"), "CNPJ_YA05 num pagamento que não é cartão"},
        {troca("MOTDESICMS_N28=", "MOTDESICMS_N28=4"), "não cabe no CST 70"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        // Looks for the sentence among all those returned, since one change may break several
        // rules: a new CNF_B03 fails its pattern and also no longer agrees with the key.
        EXPECT_TRUE(Infracoes(c.doc).join('\n').contains(c.erro)) << Infracoes(c.doc).join('\n').toStdString();
    }
}
