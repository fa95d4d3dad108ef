-- Shipping files: a client's authorised invoice 93301 (two items) and one
-- text layout of each kind over the same fields ("erp-host expedicao --nota
-- 93301 --layout 93301..93304"): fixed width, ";", "|" and ",".
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_nota, tipo_documento, situacao,
  chave_acesso, data_emissao, data_autorizacao, id_entidade_destino) VALUES
  (93301, 1, '1', 93301, 1, 'A', '51261212457836000107550010000933011933017776', '2026-12-21 09:15:00',
   '2026-12-21 09:16:00', 2);
INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida) VALUES
  (9330101, 93301, 'KG'), (9330102, 93301, 'CX');
INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, recepcao, formato) VALUES
  (93301, 'EXPEDIÇÃO POSICIONAL', 1, 0, 'F'), (93302, 'EXPEDIÇÃO PONTO E VÍRGULA', 1, 0, 'P'),
  (93303, 'EXPEDIÇÃO BARRA', 1, 0, 'I'), (93304, 'EXPEDIÇÃO VÍRGULA', 1, 0, 'T');
INSERT INTO vorna_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem, campo, formato)
SELECT l, c.ordem, c.campo, c.formato
  FROM generate_series(93301, 93304) AS l,
       (VALUES (1, 'TEXTO_FIXO', 'EXP'), (2, 'NUMERO_NOTA', '000000000'), (3, 'SERIE', 'XXX'),
               (4, 'DATA_EMISSAO', 'yyyymmdd'), (5, 'HORA_EMISSAO', 'HH24MISS'),
               (6, 'CNPJ_EMITENTE', 'XXXXXXXXXXXXXX'), (7, 'NOME_DESTINATARIO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'),
               (8, 'ITEM', '000'), (9, 'UNIDADE_MEDIDA', 'XXX'), (10, 'ZEROS', '00000'))
       AS c (ordem, campo, formato);
