-- Received cheques with the names the settlement's dialogs show.
CREATE OR REPLACE VIEW vorna_fin.v_cheque_pre AS
  SELECT c.*, b.nome AS banco, cl.razao_social AS cliente, e.descricao AS empenho, et.codigo_especie,
         et.descricao AS descricao_especie
    FROM vorna_fin.cheque_pre c
    LEFT JOIN vorna_fin.banco b ON b.codigo_banco::text = ltrim(c.codigo_banco, '0') OR lpad(b.codigo_banco::text, 3, '0') = c.codigo_banco
    LEFT JOIN vorna_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
    LEFT JOIN vorna_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
    LEFT JOIN vorna_fin.especie_titulo et ON et.sequencial_especie_titulo = c.sequencial_especie_titulo;
