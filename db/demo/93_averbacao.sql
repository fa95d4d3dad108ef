-- Cargo-insurance endorsement (erp-host averbar): an insurer that takes the
-- declarations through its web service (the demo's stand-in answers at
-- ERP_AVERBACAO_URL; the password is a throwaway value), an authorised CT-e
-- not yet declared, produced by a trip order insured there, and a cancelled
-- CT-e whose declaration still stands on the (still open) manifest that
-- carries both.
INSERT INTO vorna_fis.seguradora (id_seguradora, nome) VALUES (77001, 'Seguradora Própria Cerrado');
INSERT INTO vorna_fis.seguradora_averbacao (id_seguradora, utiliza_web_service, codigo_atm, usuario_web_service,
  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES
  (77001, 1, '77001', 'TRANSPORTES.DEMO', 'demo-descartavel', 1, 30);

INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, chave_acesso, situacao, especie, data_emissao,
  tipo_cte, xml_autorizado, xml_cancelamento) VALUES
  (77001, 1, 77001, '1', '51261212457836000107570010000770011007700118', 'A', 'CTe', now() - interval '1 day', 0,
   '<cteProc><CTe><infCte><ide><serie>1</serie><nCT>77001</nCT></ide><emit><CNPJ>12457836000107</CNPJ></emit></infCte></CTe><protCTe><infProt><chCTe>51261212457836000107570010000770011007700118</chCTe></infProt></protCTe></cteProc>', NULL),
  (77002, 1, 77002, '1', '51261212457836000107570010000770021007700126', 'C', 'CTe', now() - interval '2 days', 0,
   '<cteProc><CTe><infCte><ide><serie>1</serie><nCT>77002</nCT></ide><emit><CNPJ>12457836000107</CNPJ></emit></infCte></CTe><protCTe><infProt><chCTe>51261212457836000107570010000770021007700126</chCTe></infProt></protCTe></cteProc>',
   '<procEventoCTe><eventoCTe><infEvento><chCTe>51261212457836000107570010000770021007700126</chCTe><tpEvento>110111</tpEvento></infEvento></eventoCTe></procEventoCTe>');
-- the keys of their issue dates (the XML carries the same key)
UPDATE vorna_fis.cte c SET chave_acesso = k.chave,
       xml_autorizado = replace(xml_autorizado, c.chave_acesso, k.chave),
       xml_cancelamento = replace(xml_cancelamento, c.chave_acesso, k.chave)
  FROM (SELECT id_cte, pg_temp.chave_demo(51, data_emissao, '12457836000107', 57, 1, numero_cte, 1,
                                          77000000 + id_cte - 76000) AS chave
          FROM vorna_fis.cte WHERE id_cte IN (77001, 77002)) k
 WHERE k.id_cte = c.id_cte;
INSERT INTO vorna_fis.cte_seguro (id_cte, id_seguradora, responsavel_seguro, numero_apolice, situacao_averbacao,
  origem_averbacao, numero_averbacao, xml_retorno_averbacao, usuario_averbacao, data_averbacao) VALUES
  (77001, 77001, 4, 'AP-77001', NULL, NULL, NULL, NULL, NULL, NULL),
  (77002, 77001, 4, 'AP-77001', 'A', 'A', (SELECT 'ATM' || right(chave_acesso, 17) FROM vorna_fis.cte WHERE id_cte = 77002),
   (SELECT '<Retorno><Averbado><Protocolo>ATM' || right(chave_acesso, 17) || '</Protocolo></Averbado></Retorno>'
      FROM vorna_fis.cte WHERE id_cte = 77002),
   'operador', now() - interval '2 days');

INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (77001, 77001);
INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte_viagem_pedido, id_cte) VALUES
  (77001, 77001, 77001, 77001);
INSERT INTO vorna_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
  VALUES (77001, 77001, 77001);

INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, modelo_documento, numero_mdfe, serie, situacao_mdfe,
  situacao_fechamento) VALUES
  (77001, 1, '58', 77001, '1', 'A', 'A');
INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte)
  VALUES (77001, 77001, 1, 5103403, 77001), (77002, 77001, 1, 5103403, 77002);
INSERT INTO vorna_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel, nome_seguradora, numero_apolice) VALUES
  (77001, 77001, 1, 'Seguradora Própria Cerrado', 'AP-77001');
INSERT INTO vorna_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (77001, 77001, (SELECT 'ATM' || right(chave_acesso, 17) FROM vorna_fis.cte WHERE id_cte = 77002));
