-- The e-document manager of the matrix: its middleware is the demo's fake
-- (fake-services, started by ./dev run on 127.0.0.1), three points of sale
-- (two take part in the emission-type log), the contingency reasons offered
-- and a few invoices for the NF-e list.

-- The access key of a demo document whose date comes from the server's
-- clock: state, year and month, CNPJ, model, series, number, emission type
-- and numeric code, then the check digit (modulo 11 of the 43 digits
-- weighted 2 to 9 from the right, remainder 0 or 1 giving 0). For the
-- loading of the demo rows only.
CREATE FUNCTION pg_temp.chave_demo(uf numeric, emissao timestamp, cnpj text, modelo numeric, serie numeric,
                                   numero numeric, tipo_emissao numeric, codigo numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  base text := lpad(uf::bigint::text, 2, '0') || to_char(emissao, 'YYMM') || lpad(vorna.so_numero(cnpj), 14, '0')
               || lpad(modelo::bigint::text, 2, '0') || lpad(serie::bigint::text, 3, '0')
               || lpad(numero::bigint::text, 9, '0') || tipo_emissao::bigint::text || lpad(codigo::bigint::text, 8, '0');
  soma int := 0;
BEGIN
  FOR i IN 0..42 LOOP
    soma := soma + substr(base, 43 - i, 1)::int * (2 + i % 8);
  END LOOP;
  RETURN base || CASE WHEN soma % 11 < 2 THEN 0 ELSE 11 - soma % 11 END::text;
END $$;
INSERT INTO vorna_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia, qtd_dias_notificacao,
                                  ativa_controle_epec, controle_epec_intervalo, cidade) VALUES
  (1, '127.0.0.1', 8099, 'SERRAAZUL', 'edoc', 'demo-edoc', '|',
   'Falta de energia elétrica;SEFAZ fora do ar;Falha na conexão com a internet', 50, 0, 0, 'Cuiabá');

INSERT INTO vorna_ven.parametros (codigo_empresa, permite_contigencia_fsda) VALUES (1, 1), (2, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET permite_contigencia_fsda = EXCLUDED.permite_contigencia_fsda;

INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao) VALUES
  (1, 1, 'Loja de fábrica - caixa 1', 1, 'ONLINE', '1'),
  (2, 1, 'Loja de fábrica - caixa 2', 1, 'ONLINE', '1'),
  (3, 1, 'Açougue do centro', 1, 'OFFLINE', '1');

INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, chave_acesso, situacao,
                                   data_emissao, data_autorizacao, numero_protocolo) VALUES
  (8001, 1, 123, '1', '51261212457836000107550010000001231812304170', 'A', '2026-12-26 10:00:00',
   '2026-12-26 10:15:00', '135240000012345'),
  (8002, 1, 124, '1', NULL, 'D', '2026-12-27 09:00:00', NULL, NULL),
  (8003, 1, 125, '1', NULL, 'D', '2026-12-27 09:30:00', NULL, NULL);

INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, unidade_tributavel) VALUES
  (1, 8001, 'KG', 'KG'), (2, 8002, 'CX', 'KG'), (3, 8003, 'KG', 'KG');
